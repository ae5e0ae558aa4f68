#pragma once
// An orthographic 2D camera. It looks at its Transform's position (and rotation); the view is
// orthographicSize world units from the centre to the top edge, and as wide as the screen's
// aspect makes it. Screen points are pixels with the origin at the bottom-left, like input.
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/framebuffer.h"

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
  // Object layers (GameObject::layer bits) this camera draws.
  uint32_t cullingMask = 0xFFFFFFFFu;
  // Set: the camera draws into this image (a render texture, shown by an interface image)
  // before the screen is drawn, cleared to its background colour, alpha included.
  std::shared_ptr<Framebuffer> targetTexture;

  // The enabled camera on an object tagged "MainCamera", else the first enabled camera drawing
  // to the screen, or null.
  static Camera* main();

  // Size in pixels of what the camera draws: its texture, else the engine's screen.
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
