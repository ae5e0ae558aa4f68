/*
 * Checks which language the game picks from the environment and how texts are looked up and filled
 * in. The fixture controls the locale variables, and a test that needs a certain device language
 * sets LANG before it first asks for the LanguageController. Failed lookups and refused languages
 * are judged by the returned value together with the captured log.
 */
#include <cstdlib>

#include "localisation/game_language.h"
#include "localisation/language_controller.h"
#include "support/game_fixture.h"

using testing_support::GameTest;

namespace {

class LanguageTest : public GameTest {
 protected:
  void SetUp() override {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const char* old = std::getenv("LANG");
    savedLang_ = old ? old : "";
    // By POSIX rules these two take precedence over LANG, so a value left in the shell could
    // override what a test sets.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
  }
  void TearDown() override { setenv("LANG", savedLang_.c_str(), 1); }
  std::string savedLang_;
};

TEST_F(LanguageTest, AGermanDeviceGetsTheEnglishTexts) {
  setenv("LANG", "de_DE.UTF-8", 1);
  LanguageController* texts = LanguageController::instance();
  // The device language is recorded as found, while the texts fall back to English; the two can
  // differ.
  EXPECT_EQ(GameLanguage::currentDeviceLanguageSystem, SystemLanguage::German);
  EXPECT_EQ(texts->GetSystemLanguageAsString(), "English");
  EXPECT_EQ(texts->GetString("Mode_Standard"), "Katana");
}

TEST_F(LanguageTest, FormatsFillPlaceholdersAfterTheSubstitutions) {
  LanguageController* texts = LanguageController::instance();
  // The argument list takes numbers and strings alike, and line breaks in the stored text arrive
  // as real newlines.
  EXPECT_EQ(texts->GetStringFormated("Modes_ModeLocked", {3}), "Collect 3 more\nstars to unlock");
  EXPECT_EQ(texts->GetStringFormated("EndPanel_Level", {std::string("7")}), "Level 7");
  EXPECT_EQ(texts->GetRichString("GameRoom_HostageText"), "Help!\nDon't hurt me!");
}

TEST_F(LanguageTest, AMissingKeyGivesAnEmptyTextAndALogLine) {
  LanguageController* texts = LanguageController::instance();
  engine::LogCapture log;
  EXPECT_EQ(texts->GetString("No_Such_Key"), "");
  EXPECT_TRUE(log.Contains("MISSING LANG: sectionName=No_Such_Key -> "));
  // The formatted lookup must also cope with a missing text and give an empty result despite its
  // argument.
  EXPECT_EQ(texts->GetStringFormated("No_Such_Key", {3}), "");
}

TEST_F(LanguageTest, ForcingAnUnsupportedLanguageKeepsTheCurrentOne) {
  LanguageController* texts = LanguageController::instance();
  engine::LogCapture log;
  texts->ForceLanguage(SystemLanguage::Polish);
  EXPECT_TRUE(log.Contains("GRA NIE WSPIERA TEGO JEZYKA"));
  EXPECT_EQ(texts->GetSystemLanguage(), SystemLanguage::English);
}

TEST(SystemLanguageTest, ReadsTheLanguageOfALocale) {
  // The language part decides: country and encoding may follow or be absent, and a text too short
  // to hold a language code gives Unknown.
  EXPECT_EQ(SystemLanguageFromLocale("pl_PL.UTF-8"), SystemLanguage::Polish);
  EXPECT_EQ(SystemLanguageFromLocale("en"), SystemLanguage::English);
  EXPECT_EQ(SystemLanguageFromLocale("x"), SystemLanguage::Unknown);
}

}  // namespace
