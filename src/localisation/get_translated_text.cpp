/*
 * Components that put localised content on interface objects: two fill a text label from a key,
 * one with substitutions and one raw, and the third picks a picture by language.
 */
#include "localisation/get_translated_text.h"

#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localisation/game_language.h"
#include "localisation/language_controller.h"

engine::Text* GetTranslatedText::label() const { return gameObject()->GetComponent<engine::Text>(); }

void GetTranslatedText::Awake() { SetPanelText(sectionName); }

void GetTranslatedText::SetPanelText(const std::string& textName) {
  LanguageController* texts = LanguageController::instance();
  // Without a controller the label keeps the text it had.
  if (!texts) return;
  SetText(withNewLines ? texts->GetStringWithNewLines(textName) : texts->GetStringWithSpaces(textName));
}

void GetTranslatedText::SetText(const std::string& text) {
  if (engine::Text* t = label()) t->text = text;
}

void GetRawTranslatedText::SetPanelText() {
  LanguageController* texts = LanguageController::instance();
  engine::Text* t = gameObject()->GetComponent<engine::Text>();
  if (texts && t) t->text = texts->GetString(sectionName);
}

void LanguageBasedSprite::Start() {
  engine::Image* target = image ? image.get() : gameObject()->GetComponent<engine::Image>();
  if (!target) return;
  // Asks for the device language, not the controller's, so ForceLanguage does not affect the
  // picture.
  SystemLanguage device = GameLanguage::GetSystemLanguageForDevice();
  std::string chosen = sprite_default;
  for (const auto& s : sprites)
    if (s.GameLanguage == device) {
      // A matching entry with an empty Sprite keeps the default, and the search still ends there.
      if (!s.Sprite.empty()) chosen = s.Sprite;
      break;
    }
  target->sprite = chosen;
}
