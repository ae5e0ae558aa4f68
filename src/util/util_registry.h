#pragma once
// Template registrations of the screen-fitting components.
void RegisterUtilComponents();
