#pragma once
// The weapons of the three modes as vector icons for the interface: "ModeKatana", "ModeBomb",
// "ModeKunai". The house adverts and banner show the mode they advertise with them.
void RegisterModeIconSprites();
