/*
 * Registers the language enum, the sprite record and the three text and picture components under
 * the names given here. The enum's names come from SystemLanguageName, the same function that
 * names the text files.
 */
#include "localisation/localisation_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/ui/image.h"
#include "localisation/get_translated_text.h"

void RegisterLocalisationComponents() {
  using namespace engine;
  std::vector<std::string> names;
  // Relies on the enum running without gaps from 0 to Unknown as its last value: names[i] is the
  // name of value i, so Afrikaans is 0 and Unknown 42. A language placed after Unknown would be
  // left out.
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i)
    names.push_back(SystemLanguageName(static_cast<SystemLanguage>(i)));
  RegisterEnum<SystemLanguage>("SystemLanguage", names);
  RegisterRecord<LanguageBoundSprite>("LanguageBoundSprite")
      .Field("Sprite", &LanguageBoundSprite::Sprite)
      .Field("GameLanguage", &LanguageBoundSprite::GameLanguage);
  RegisterComponent<GetTranslatedText>("GetTranslatedText")
      .Field("sectionName", &GetTranslatedText::sectionName)
      .Field("withNewLines", &GetTranslatedText::withNewLines)
      .Operation("SetPanelText", &GetTranslatedText::SetPanelText);
  RegisterComponent<GetRawTranslatedText>("GetRawTranslatedText")
      .Field("sectionName", &GetRawTranslatedText::sectionName)
      .Operation("SetPanelText", &GetRawTranslatedText::SetPanelText);
  RegisterComponent<LanguageBasedSprite>("LanguageBasedSprite")
      .Field("image", &LanguageBasedSprite::image)
      .Field("sprite_default", &LanguageBasedSprite::sprite_default)
      .Field("sprites", &LanguageBasedSprite::sprites);
}
