#pragma once
// The grenade pictures of the ammunition strip ("GrenadeIcon" and its shadow "GrenadeIconShadow").
void RegisterGrenadeIconSprites();
