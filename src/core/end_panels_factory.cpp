/*
 * Builds a panel from its template, then hands it the level's results by calling Initialize
 * through the registry. The lose and win paths go through CallInitialize, which finds the type by
 * name, searches the new panel's tree for it and passes the values. The new-levels pop-up takes no
 * values and is only instantiated. A panel that cannot be initialised is logged but still
 * returned.
 */
#include "core/end_panels_factory.h"

#include <any>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace {

// The first component of a registered type in the panel's tree.
engine::Component* FindInTree(engine::GameObject* object, const engine::ComponentType& type) {
  // Depth first, with the object itself before its children, so a component on the root wins over
  // one deeper down.
  if (engine::Component* c = engine::ComponentRegistry::Instance().FindOn(object, type)) return c;
  for (engine::Transform* child : object->transform()->children())
    if (engine::Component* c = FindInTree(child->gameObject(), type)) return c;
  return nullptr;
}

// Panels are separate components that only the templates bring together, so their set-up is
// reached through the component registry by name: "UI_LosePanel.Initialize".
void CallInitialize(engine::GameObject* panel, const char* typeName, std::vector<std::any> values) {
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(typeName);
  const engine::OperationInfo* op = type ? type->FindOperation("Initialize") : nullptr;
  engine::Component* target = type ? FindInTree(panel, *type) : nullptr;
  // Covers an unregistered type, a type without Initialize and a panel lacking the component, all
  // with one warning.
  if (!op || !target) {
    engine::Log::Warning("The panel '{}' has no {} to initialise", panel->name(), typeName);
    return;
  }
  std::vector<engine::OpArg> args;
  // Values travel with their exact C++ types, so callers must pass them in the order and types
  // Initialize declares.
  for (const std::any& v : values) args.push_back(engine::OpArg::Typed(v));
  std::string error;
  if (!op->Call(target, args, &error)) engine::Log::Error("{}.Initialize on '{}': {}", typeName, panel->name(), error);
}

}  // namespace

engine::GameObject* EndPanelsFactory::CreateLosePanel(LoseType type, int worldId) {
  // Muting comes before the template check, so the level goes quiet even when no panel is set.
  if (AudioController* audio = AudioController::instance) audio->MuteInGameSounds(true);
  // Any type other than TarvekDead gets the hostage panel, including types added later.
  const engine::TemplateRef& prefab = type == LoseType::TarvekDead ? losePanelTarvekDead : losePanelHostageDead;
  if (!prefab.IsSet()) return nullptr;
  engine::GameObject* panel = prefab.Instantiate();
  if (panel) CallInitialize(panel, "UI_LosePanel", {std::any(worldId), std::any(type)});
  return panel;
}

engine::GameObject* EndPanelsFactory::CreateWinPanel(int worldId, int coins, int skulls) {
  if (!winPanelPrefab.IsSet()) return nullptr;
  engine::GameObject* panel = winPanelPrefab.Instantiate();
  if (panel) CallInitialize(panel, "UI_WinPanel", {std::any(worldId), std::any(coins), std::any(skulls)});
  return panel;
}

engine::GameObject* EndPanelsFactory::CreateNewLevelsSoonPanel() {
  if (!newLevelsSoonAsset.IsSet()) return nullptr;
  return newLevelsSoonAsset.Instantiate();
}
