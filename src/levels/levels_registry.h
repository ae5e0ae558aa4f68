#pragma once
// Template registrations of the level components.
void RegisterLevelComponents();
