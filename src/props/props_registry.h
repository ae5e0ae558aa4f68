#pragma once
// Registers the level props with the component registry: the DeathCause enum, Destructible
// with its per-cause table, saws, spikes, lasers and electric walls, the blast props, the chains
// and spring ropes, and the switches and timed props. Call once at start-up, before the first
// template is built.
void RegisterPropComponents();
// Parts of the above, one per prop group.
void RegisterChainComponents();
void RegisterSwitchComponents();
// Explosive boxes, crates, magnets, trampolines and the camera shake.
void RegisterBlastPropComponents();
