#pragma once
// The modes' weapon badges as vector sprites ("Icons/ModeStandard", "Icons/ModeBombs",
// "Icons/ModeKunais", the names the mode data gives), one-colour silhouettes drawn with the
// image's paint.
void RegisterModeIcons();
