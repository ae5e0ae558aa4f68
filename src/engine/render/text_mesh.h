#pragma once
// Text placed in the world: `characterSize` is the font size in world units, anchored at the
// object's position (scaled by its transform's vertical scale), always drawn upright.
#include <string>

#include "engine/render/renderer.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  std::string text;
  float characterSize = 1.0f;
  bool bold = true;
  TextAlign alignment = TextAlign::Center;
  TextBaseline anchor = TextBaseline::Middle;
  float wrapWidth = 0.0f;  // world units; 0 = no wrap

  void Render(RenderContext& context) override;
};

}  // namespace engine
