#pragma once
// Template registrations of the game room's level controller and the components that dress the
// level (end panels, backdrop, ground looks, the creator mark).
void RegisterLevelControllerComponents();
