#pragma once
// Chooses the canvas scale factor from the screen size.
//
// ScaleWithScreenSize blends the width ratio and the height ratio in log space:
//   factor = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// so 0 keeps the reference width exactly on screen, 1 the reference height, and 0.5 splits the
// difference evenly whichever way the aspect differs. ConstantPixelSize uses scaleFactor as is.
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;  // 0 = match width, 1 = match height
  float scaleFactor = 1.0f;         // used by ConstantPixelSize

  // Screen pixels per canvas unit for a screen of that size; never zero or negative.
  float ComputeScaleFactor(Vec2 screenSize) const;
};

}  // namespace engine
