/*
 * Registers the two loading controllers under fixed string names and, for the canvas controller,
 * ties field and event names to its members, so that templates can create and fill them.
 */
#include "core/flow_registry.h"

#include "core/loading_canvas_controller.h"
#include "core/loading_scene_controller.h"
#include "engine/assets/component_registration.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

void RegisterFlowComponents() {
  using namespace engine;
  RegisterComponent<LoadingSceneController>("LoadingSceneController");
  // Each chained call pairs a quoted name with a member pointer, so the name stays put when the
  // C++ member is renamed.
  RegisterComponent<LoadingCanvasController>("LoadingCanvasController")
      .Field("canvas", &LoadingCanvasController::canvas)
      .Field("characterRenderTexturePrefab", &LoadingCanvasController::characterRenderTexturePrefab)
      .Field("characterRenderer", &LoadingCanvasController::characterRenderer)
      .Field("canvasGroup", &LoadingCanvasController::canvasGroup)
      .Field("animationSpeed", &LoadingCanvasController::animationSpeed)
      .Field("animationName", &LoadingCanvasController::animationName)
      .Event("onSceneLoading", &LoadingCanvasController::onSceneLoading);
}
