#pragma once
// Languages as the platform names them; the name is part of the text file's path.
#include <string>

enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
  Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
  Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
  Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};

const char* SystemLanguageName(SystemLanguage language);
// The device language, from the LANG / LC_ALL / LC_MESSAGES environment (e.g. "de_DE.UTF-8").
SystemLanguage DeviceSystemLanguage();
SystemLanguage SystemLanguageFromLocale(const std::string& locale);
