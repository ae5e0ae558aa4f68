#pragma once
// Registers the lethal props with the component registry: the DeathCause enum, Destructible
// with its per-cause table, saws, spikes, lasers and electric walls. Call once at start-up,
// before the first template is built.
void RegisterPropComponents();
// Explosive boxes, crates, magnets, trampolines and the camera shake; called by
// RegisterPropComponents.
void RegisterBlastPropComponents();
