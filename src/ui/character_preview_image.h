#pragma once
// Shows a rigged character inside an interface rectangle (the loading screen's character). The
// character stays a world object of its own, parked far from the camera; this image draws its
// pieces scaled into the rectangle, feet on the bottom edge.
#include "engine/object/object.h"
#include "engine/ui/graphic.h"

namespace engine {
class GameObject;
struct TemplateRef;
}  // namespace engine

class CharacterPreviewImage : public engine::Graphic {
 public:
  engine::Ref<engine::GameObject> character;
  float unitsPerHeight = 2.2f;  // world units of the character that fill the image's height

  void Draw(engine::Painter& painter, float pixelsPerUnit) override;
  // Makes a character of that template, parked out of every camera's sight, and shows it here.
  // The image owns that character: it goes when the image goes.
  engine::GameObject* ShowNewCharacter(const engine::TemplateRef& characterTemplate);
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> owned_;
};
