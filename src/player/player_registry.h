#pragma once
// Registers the player's components with the component registry: the aim inputs and listeners,
// the dash, its sounds and aiming line, the animation helpers and the player's death. Call once
// at start-up, before the first template is built.
void RegisterPlayerComponents();
// The ammunition strip shared by the throwing modes; called by RegisterPlayerComponents.
void RegisterAmmunitionComponents();
// The kunai and its thrower; called by RegisterPlayerComponents.
void RegisterKunaiComponents();
