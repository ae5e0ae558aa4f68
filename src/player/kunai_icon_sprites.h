#pragma once
// The kunai pictures of the ammunition strip: "KunaiIcon" (the blade with its handle and ring)
// and "KunaiIconShadow" (the same outline, flat, for a spent throw).
void RegisterKunaiIconSprites();
