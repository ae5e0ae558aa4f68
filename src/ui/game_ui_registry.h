#pragma once
// Template registrations of the game's interface components.
void RegisterGameUiComponents();
