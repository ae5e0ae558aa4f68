#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  constexpr float kMin = 1e-4f;
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::fmax(scaleFactor, kMin);
  // A degenerate reference or screen (zero, negative) falls back to no scaling.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float logW = std::log2(screen.x / referenceResolution.x);
  float logH = std::log2(screen.y / referenceResolution.y);
  float blend = Lerp(logW, logH, Clamp01(matchWidthOrHeight));
  return std::fmax(std::exp2(blend), kMin);
}

}  // namespace engine
