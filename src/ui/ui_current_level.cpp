/*
 * Writes the level caption once, at start, into a text found among its children. Later changes of
 * the level id are not followed.
 */
#include "ui/ui_current_level.h"

#include <fmt/format.h>

#include "core/game_controller.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "localisation/language_controller.h"

std::string UI_CurrentLevel::Caption(const std::string& levelWord, int absoluteLevelId) {
  return fmt::format("{0} {1}", levelWord, absoluteLevelId);
}

void UI_CurrentLevel::Start() {
  auto* label = gameObject()->GetComponentInChildren<engine::Text>(true);
  auto* controller = engine::Engine::Current().FindObjectOfType<GameController>();
  // With either one absent the label keeps the text it was authored with.
  if (!label || !controller) return;
  LanguageController* language = LanguageController::instance();
  // Without a language controller the English word stands in, so id 12 reads "Level 12".
  const std::string word = language ? language->GetString("GameRoom_Level") : std::string("Level");
  label->text = Caption(word, controller->CurrentLevelID());
}
