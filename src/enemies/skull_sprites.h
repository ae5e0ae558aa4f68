#pragma once
// The kill counter's pictures for interface images: "EnemySkull" (the skull of resources/Sprites)
// and "EnemySkullCut" (the red slash drawn over it).
void RegisterSkullSprites();
