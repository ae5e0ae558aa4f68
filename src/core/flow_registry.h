#pragma once
// Template registrations of the scene-flow components (start-up and the loading screen).
void RegisterFlowComponents();
