#pragma once
// Template registrations of the win and lose panels.
void RegisterEndPanelComponents();
