#pragma once
// Registers the shared gameplay types with the component registry: the mode and lose-type
// enums, the easing curves, SimpleTween as an authored record, and Globals with its settings
// and console operations. Call once at start-up, before the first template is built.
void RegisterCoreComponents();
