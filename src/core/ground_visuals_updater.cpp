/*
 * Looks up the current world's ground profile once, at Start, and applies it to the sprite shape;
 * a later change of world is not followed.
 */
#include "core/ground_visuals_updater.h"

#include <string>

#include "core/game_controller.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_shape.h"
#include "levels/worlds_visuals.h"

void GroundVisualsUpdater::Start() {
  if (!spriteShape) spriteShape = gameObject()->GetComponent<engine::SpriteShapeRenderer>();
  engine::SpriteShapeRenderer* shape = spriteShape.get();
  auto* controller = engine::Engine::Current().FindObjectOfType<GameController>();
  if (!shape || !controller) return;
  const WorldsVisuals& list = worldsVisuals ? *worldsVisuals : WorldsVisuals::Load();
  const std::string& profile = list.GetVisuals(controller->CurrentWorldId()).GroundSpriteShape;
  // A world without a profile name leaves the shape's present look alone.
  if (!profile.empty()) shape->SetProfile(profile);
}
