#pragma once
// Fills a text label from a text key when it is created.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "localisation/system_language.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class GetTranslatedText : public engine::Component {
 public:
  std::string sectionName;
  bool withNewLines = true;

  void Awake() override;
  // Shows another key in the same label.
  void SetPanelText(const std::string& textName);

 protected:
  virtual void SetText(const std::string& text);
  engine::Text* label() const;
};

// The text exactly as written, without line-break or space substitutions.
class GetRawTranslatedText : public engine::Component {
 public:
  std::string sectionName;
  void Awake() override { SetPanelText(); }
  void SetPanelText();
};

struct LanguageBoundSprite {
  std::string Sprite;
  SystemLanguage GameLanguage = SystemLanguage::English;
};

// Picks a picture by the device language.
class LanguageBasedSprite : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  std::string sprite_default;
  std::vector<LanguageBoundSprite> sprites;
  void Start() override;
};
