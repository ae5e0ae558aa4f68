#include "localisation/language_controller.h"

#include <INIReader.h>
#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "localisation/game_language.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
    text.replace(pos, from.size(), to);
  return text;
}

// The INI reader keeps lines up to this many bytes before the line break; a longer line is cut
// and its rest read as a line of its own.
constexpr std::size_t kMaxLineBytes = 199;

// What the INI reader would silently get wrong: a line cut short, or a NUL byte, past which it
// reads nothing. Each is reported with its line; false when there is any.
bool ReportLinesTheReaderCannotTake(std::string_view text, const std::string& path) {
  bool clean = true;
  int line = 1;
  for (std::size_t start = 0; start < text.size(); ++line) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view content = text.substr(start, end - start);
    if (content.find('\0') != std::string_view::npos) {
      engine::Log::Error("Language file '{}': line {} holds a NUL byte; nothing after it is read", path, line);
      return false;
    }
    if (content.size() > kMaxLineBytes) {
      engine::Log::Error("Language file '{}': line {} is {} bytes long, more than {}; its text is cut", path, line,
                         content.size(), kMaxLineBytes);
      clean = false;
    }
    start = end + 1;
  }
  return clean;
}

}  // namespace

LanguageController::LanguageController() = default;
LanguageController::~LanguageController() = default;

void LanguageController::Awake() {
  Singleton<LanguageController>::Awake();
  Use(GameLanguage::GetSystemLanguageForDevice());
}

void LanguageController::Use(SystemLanguage language) {
  gameLanguage = language;
  gameLanguageString = SystemLanguageName(language);
  engine::Log::Info("Język w którym wyświetlamy teksty: " + gameLanguageString);
  languageFile.reset();
  std::string path = std::string(LANGUAGE_DIRECTIORY) + LANGUAGE_FILE_PREFIX + gameLanguageString;
  auto text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Error("The texts of {} are missing ({})", gameLanguageString, path);
    return;
  }
  // After a line it cut, the reader counts lines wrongly: its own error is named only when the
  // lines themselves were sound.
  bool linesFit = ReportLinesTheReaderCannotTake(*text, path);
  languageFile = std::make_unique<INIReader>(text->data(), text->size());
  if (int error = languageFile->ParseError(); error < 0)
    engine::Log::Error("Language file '{}' could not be read", path);
  else if (error > 0 && linesFit)
    engine::Log::Error("Language file '{}': cannot read line {}", path, error);
}

void LanguageController::ForceLanguage(SystemLanguage language) {
  if (!GameLanguage::IsAvailable(language)) {
    engine::Log::Error("GRA NIE WSPIERA TEGO JEZYKA");
    return;
  }
  Use(language);
}

std::string LanguageController::GetString(const std::string& sectionName) const {
  try {
    std::string value = languageFile ? languageFile->Get(sectionName, LANGUAGE_KEY, "") : "";
    if (value.empty() || value == " ")
      engine::Log::Warning("MISSING LANG: sectionName=" + sectionName + " -> " + value);
    return value;
  } catch (...) {
    engine::Log::Error("Error occurred while geting localized string");
    return "";
  }
}

std::string LanguageController::GetStringWithNewLines(const std::string& sectionName) const {
  try {
    return ReplaceAll(GetString(sectionName), "#", "\n");
  } catch (...) {
    engine::Log::Error("Error occurred while geting localized string with new line characters");
    return "";
  }
}

std::string LanguageController::GetStringWithSpaces(const std::string& sectionName) const {
  try {
    return ReplaceAll(GetString(sectionName), "^", " ");
  } catch (...) {
    engine::Log::Error("Error occurred while geting localized string with space characters");
    return "";
  }
}

std::string LanguageController::GetStringWithNewLinesAndSpaces(const std::string& sectionName) const {
  try {
    return ReplaceAll(ReplaceAll(GetString(sectionName), "#", "\n"), "^", " ");
  } catch (...) {
    engine::Log::Error("Error occurred while geting localized string with new line and space characters");
    return "";
  }
}

std::string LanguageController::GetStringFormated(const std::string& section,
                                                  const std::vector<FormatValue>& values) const {
  std::string text = GetStringWithNewLinesAndSpaces(section);
  if (text.empty()) return text;
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const auto& v : values) std::visit([&args](const auto& x) { args.push_back(x); }, v);
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& e) {
    // A text whose placeholders do not fit the values shows as written rather than vanish.
    engine::Log::Error("Text '{}' is not a valid format: {}", section, e.what());
    return text;
  }
}

std::string LanguageController::GetRichString(const std::string& sectionName) const {
  return ReplaceAll(GetString(sectionName), "<br>", "\n");
}
