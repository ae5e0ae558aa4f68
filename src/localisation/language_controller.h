#pragma once
// The texts of the language in use, looked up by key. Values use "#" for a line break, "^" for a
// space and "<br>" for a line break in rich texts.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/singleton.h"
#include "localisation/system_language.h"

class INIReader;

class LanguageController : public Singleton<LanguageController> {
 public:
  static constexpr const char* LANGUAGE_DIRECTIORY = "Languages/";
  static constexpr const char* LANGUAGE_FILE_PREFIX = "Strings_";
  static constexpr const char* LANGUAGE_KEY = "text";

  using FormatValue = std::variant<int, long long, double, std::string>;

  LanguageController();
  ~LanguageController() override;
  void Awake() override;

  std::string GetString(const std::string& sectionName) const;
  std::string GetStringWithNewLines(const std::string& sectionName) const;
  std::string GetStringWithSpaces(const std::string& sectionName) const;
  std::string GetStringWithNewLinesAndSpaces(const std::string& sectionName) const;
  // The text used as a format with {0}, {1}...; an empty text is returned as it is.
  std::string GetStringFormated(const std::string& section, const std::vector<FormatValue>& values) const;
  std::string GetRichString(const std::string& sectionName) const;

  SystemLanguage GetSystemLanguage() const { return gameLanguage; }
  int GetSystemLanguageAsInt() const { return static_cast<int>(gameLanguage); }
  std::string GetSystemLanguageAsString() const { return gameLanguageString; }
  void ForceLanguage(SystemLanguage language);

  SystemLanguage gameLanguage = SystemLanguage::English;
  std::string gameLanguageString = "English";

 private:
  void Use(SystemLanguage language);
  std::unique_ptr<INIReader> languageFile;
};
