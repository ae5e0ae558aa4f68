#pragma once
// An orthographic 2D camera. It looks at its Transform's position (and rotation); the view is
// orthographicSize world units from the centre to the top edge, and as wide as the screen's
// aspect makes it. Screen points are pixels with the origin at the bottom-left, like input.
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

namespace CameraUtility {
// The orthographic size that keeps at least cameraWidth half-width and cameraHeight half-height
// in view on a screen of this aspect (width / height).
float PreserveCameraSize(float cameraWidth, float cameraHeight, float aspect);
}  // namespace CameraUtility

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // half-height in world units
  Color backgroundColor = Color::FromRgba8(25, 28, 48);

  // The enabled camera on an object tagged "MainCamera", else the first enabled camera, or null.
  static Camera* main();

  // Screen size in pixels: the engine's screen (the framebuffer the game draws).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  float pixelsPerUnit() const;

  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // World → framebuffer pixels (origin top-left, y down), for drawing.
  Mat23 WorldToPixelMatrix() const;
  // The world rectangle in view (its bounding box when the camera is rotated).
  Rect ViewRect() const;
};

}  // namespace engine
