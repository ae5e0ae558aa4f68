/*
 * Chooses the active camera and converts between world units, screen points and framebuffer
 * pixels. The conversions share pixelsPerUnit, which derives from orthographicSize and
 * pixelHeight, so they follow the target texture or screen size at the moment of the call and
 * cache nothing.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"

namespace engine {

float CameraUtility::PreserveCameraSize(float cameraWidth, float cameraHeight, float aspect) {
  // Written as a negation so that NaN is caught together with zero and negative aspects.
  if (!(aspect > 0.0f)) return cameraHeight;
  // With half-width 3, half-height 5 and aspect 0.5, the width needs a size of 3 / 0.5 = 6, so 6
  // wins over 5.
  return std::max(cameraWidth / aspect, cameraHeight);
}

Camera* Camera::main() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  std::vector<Camera*> cams = e->FindObjectsOfType<Camera>();
  Camera* first = nullptr;
  for (Camera* c : cams) {
    if (!c->isActiveAndEnabled() || c->IsBeingDestroyed()) continue;
    // A tagged camera wins at once, even one that draws to a texture; the fallback below accepts
    // screen cameras only.
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first && !c->targetTexture) first = c;
  }
  return first;
}

int Camera::pixelWidth() const {
  if (targetTexture && targetTexture->width > 0) return targetTexture->width;
  Engine* e = Engine::CurrentOrNull();
  // At least 1, so that aspect never divides by zero; the constant serves when no engine exists.
  return e ? std::max(1, e->config().screenWidth) : 540;
}

int Camera::pixelHeight() const {
  if (targetTexture && targetTexture->height > 0) return targetTexture->height;
  Engine* e = Engine::CurrentOrNull();
  return e ? std::max(1, e->config().screenHeight) : 960;
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

float Camera::pixelsPerUnit() const {
  // The sign of the size is dropped and a tiny floor prevents a division by zero. 960 pixels at
  // size 5 give 96 pixels per unit.
  float size = std::fabs(orthographicSize) > 1e-6f ? std::fabs(orthographicSize) : 1e-6f;
  return static_cast<float>(pixelHeight()) / (2.0f * size);
}

// Screen (bottom-left origin) from world: centre the camera, undo its rotation, scale.
Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  // On a 540 x 960 screen at size 5, with an unrotated camera at (2, 0), world (3, 1) becomes
  // local (1, 1) and then screen (366, 576).
  Vec2 local = (world - transform()->position()).Rotated(-transform()->rotation());
  float ppu = pixelsPerUnit();
  return {local.x * ppu + pixelWidth() * 0.5f, local.y * ppu + pixelHeight() * 0.5f};
}

// Undoes WorldToScreenPoint step by step in reverse order: uncentre and unscale, then rotate, then
// translate.
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  float ppu = pixelsPerUnit();
  Vec2 local{(screen.x - pixelWidth() * 0.5f) / ppu, (screen.y - pixelHeight() * 0.5f) / ppu};
  return local.Rotated(transform()->rotation()) + transform()->position();
}

Mat23 Camera::WorldToPixelMatrix() const {
  float ppu = pixelsPerUnit();
  // pixel = flipY(screen): x' = sx, y' = H - sy.
  Mat23 view = Mat23::TRS(transform()->position(), transform()->rotation(), {1, 1}).Inverse();
  // The negative y scale does the flip: a local y of 1 at 96 pixels per unit lands on row 480 - 96
  // = 384, which is 960 - 576.
  Mat23 toPixels{ppu, 0, 0, -ppu, pixelWidth() * 0.5f, pixelHeight() * 0.5f};
  return toPixels * view;
}

Rect Camera::ViewRect() const {
  float hh = std::fabs(orthographicSize), hw = hh * aspect();
  float rot = transform()->rotation() * kDeg2Rad;
  float c = std::fabs(std::cos(rot)), s = std::fabs(std::sin(rot));
  // Half extents of the rotated view's bounding box. At 90 degrees the cosine is 0 and the sine 1,
  // so half-width and half-height swap.
  float ex = hw * c + hh * s, ey = hw * s + hh * c;
  Vec2 p = transform()->position();
  return {p.x - ex, p.y - ey, 2 * ex, 2 * ey};
}

}  // namespace engine
