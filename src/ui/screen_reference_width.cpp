/*
 * Works out the screen's width in reference units from the nearest canvas scaler and the engine's
 * screen size.
 */
#include "ui/screen_reference_width.h"

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_scaler.h"

float ScreenWidthInReferenceUnits(const engine::GameObject* inside) {
  const engine::CanvasScaler* scaler = inside ? inside->GetComponentInParent<engine::CanvasScaler>() : nullptr;
  if (!scaler) return 1080.0f;
  if (scaler->matchWidthOrHeight < 1.0f) return scaler->referenceResolution.x;
  const engine::EngineConfig& screen = engine::Engine::Current().config();
  // Avoids a division by zero while the screen has no height.
  if (screen.screenHeight <= 0) return scaler->referenceResolution.x;
  // A reference height of 1920 on a 960 by 1280 screen gives 1920 / 1280 * 960 = 1440.
  return scaler->referenceResolution.y / static_cast<float>(screen.screenHeight) * static_cast<float>(screen.screenWidth);
}
