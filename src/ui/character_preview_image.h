#pragma once
// Shows a rigged character inside an interface rectangle (the loading screen's character). The
// character stays a world object of its own, parked far from the camera; this image draws its
// pieces scaled into the rectangle, feet on the bottom edge.
#include "engine/object/object.h"
#include "engine/ui/graphic.h"

namespace engine {
class GameObject;
}

class CharacterPreviewImage : public engine::Graphic {
 public:
  engine::Ref<engine::GameObject> character;
  float unitsPerHeight = 2.2f;  // world units of the character that fill the image's height

  void Draw(engine::Painter& painter, float pixelsPerUnit) override;
};
