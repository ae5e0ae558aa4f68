/*
 * Maps languages to names and locale codes through one table, and works out the device language
 * from the environment. DeviceSystemLanguage picks the variable, SystemLanguageFromLocale cuts its
 * value down to a language code and looks that up, and whatever finds no match becomes Unknown.
 */
#include "localisation/system_language.h"

#include <cstdlib>
#include <string_view>

namespace {
struct Entry {
  SystemLanguage language;
  const char* name;
  const char* code;  // ISO 639-1
};
// Unknown has no row, as the lookups fall back to it. The last two rows have an empty code, so no
// locale leads to them: "zh_CN" and "zh_TW" both give Chinese.
constexpr Entry kLanguages[] = {
    {SystemLanguage::Afrikaans, "Afrikaans", "af"}, {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},       {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"}, {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},     {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},       {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},     {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},     {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},       {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},         {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"}, {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"}, {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},   {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},     {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"}, {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"}, {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},     {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},       {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},     {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},           {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"}, {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
};
}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  for (const auto& e : kLanguages)
    if (e.language == language) return e.name;
  // Also the answer for an enum value that has no row in the table.
  return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
  std::string_view code(locale);
  // Keeps what stands before the first separator: "pt_BR.UTF-8" becomes "pt". Without a separator
  // the whole string stays, and the comparison below is case-sensitive.
  code = code.substr(0, code.find_first_of("_.@-"));
  // Needed because of the empty codes in the table: ".UTF-8" is cut to an empty string, which
  // would otherwise match ChineseSimplified.
  if (code.size() < 2) return SystemLanguage::Unknown;
  for (const auto& e : kLanguages)
    if (code == e.code) return e.language;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
  // Goes from the strongest variable to the weakest, as POSIX ranks them: LC_ALL overrides
  // LC_MESSAGES, and LANG is the fallback.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // Unset, empty, "C" and "POSIX" values name no language and pass the choice on. Any other
    // value decides, even one that turns out Unknown, so LC_ALL="xx" hides LANG="de_DE".
    if (value && *value && std::string_view(value) != "C" && std::string_view(value) != "POSIX")
      return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}
