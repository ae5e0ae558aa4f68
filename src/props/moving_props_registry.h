#pragma once
// Registers the props that move things: portals, guideways and their riders, drones and moles.
void RegisterMovingPropComponents();
