/*
 * Converts a world point to screen pixels through the main camera or, without one, through a
 * default view centred on the world origin.
 */
#include "app/screen_mapping.h"

#include "engine/object/engine.h"
#include "engine/render/camera.h"

namespace app {
engine::Vec2 WorldToScreen(engine::Vec2 world) {
  if (engine::Camera* camera = engine::Camera::main()) return camera->WorldToScreenPoint(world);
  engine::Engine* e = engine::Engine::CurrentOrNull();
  float w = e ? static_cast<float>(e->config().screenWidth) : 540.0f;
  float h = e ? static_cast<float>(e->config().screenHeight) : 960.0f;
  // Orthographic size is half the view's height, hence the doubling.
  float pixelsPerUnit = h / (2.0f * kDefaultOrthographicSize);
  return {world.x * pixelsPerUnit + w * 0.5f, world.y * pixelsPerUnit + h * 0.5f};
}

}  // namespace app
