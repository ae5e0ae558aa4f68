// The game's data files, damaged one value at a time: each bad value is reported with its file,
// its place and the field, the reader keeps its default for it and the rest of the file, and the
// game goes on. The shipped files load without a single complaint.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "audio/audio_library.h"
#include "audio/background_depended_sound.h"
#include "enemies/enemy_atlas.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator_controller.h"
#include "engine/render/rig.h"
#include "levels/game_mode_data.h"
#include "levels/infinity_game_mode_data.h"
#include "levels/worlds_visuals.h"
#include "localisation/language_controller.h"
#include "skins/skins_list.h"
#include "support/game_fixture.h"

namespace {

using testing_support::GameTest;

// A sound skins file that the cases damage one value at a time. The entries differ on purpose:
// ninja has an atlas and is the default, ronin spells out a false flag, and crimson and jade leave
// both out.
const char* kSkins = R"({"BurnedSkinAtlas": "Skins/Burned", "skins": [
  {"id": "ninja", "name": "Shadow Ninja", "skinAtlas": "Rigs/Skins/ninja", "isDefault": true},
  {"id": "crimson", "name": "Crimson Blade"},
  {"id": "jade", "name": "Jade Monk"},
  {"id": "ronin", "name": "Wandering Ronin", "isDefault": false}]})";

// Holds five levels in all: three from the levelCount of the first world and two listed in the
// second, the last of them an empty object. Cases that leave the levels alone expect 5, and the
// one that loses the first world's count expects 2.
const char* kMode = R"({"type": "InfinityGameModeData", "gameMode": "Standard", "unlockStars": 2,
  "worldsData": [{"worldId": 1, "worldName": "World_1", "levelCount": 3},
                 {"worldId": 2, "worldName": "World_2", "levels": [{"bulletsAmount": 4}, {}]}],
  "repeatableLevels": ["Level1_2", "Level2_1"]})";

// Look1 and Look2 are the two rigs that Use writes into the test's folder, so these names lead to
// atlases that load.
const char* kEnemyLooks = R"({"enemyAtlases": [{"enemyType": "Hugger",
  "regularAtlasses": ["Look1", "Look2"], "burnedAtlas": "Look1", "electrocutedAtlas": "Look2"}]})";

// Two good texts placed around each damaged part, to show that the reader gets past the damage or
// keeps what it read before it.
const char* kTexts = "[Greeting]\ntext = Hello\n[Farewell]\ntext = Bye\n";

// `text` with the first `from` replaced by `to`.
std::string With(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // Replacing at npos would throw, so text without a match comes back unchanged after the failed
  // expectation.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Builds a list with a chosen number of minimal skins. For 2 the result is {"skins": [{"id":
// "s0"},{"id": "s1"}]}.
std::string ManySkins(int count) {
  std::string skins;
  for (int i = 0; i < count; ++i) skins += std::string(i ? "," : "") + R"({"id": "s)" + std::to_string(i) + "\"}";
  return R"({"skins": [)" + skins + "]}";
}

// Reads the mode afresh from the current resources folder. The path is passed a second time
// because it is the prefix of the reader's error messages. The result is null when the file does
// not load or FromJson rejects the mode.
std::shared_ptr<const BaseGameModeData> Mode() {
  auto j = engine::Resources::LoadJson("GameModes/Standard");
  return j ? std::shared_ptr<const BaseGameModeData>(BaseGameModeData::FromJson(*j, "GameModes/Standard")) : nullptr;
}

// A file that does not load gives an empty set of looks, which the callers notice by its size or
// by a missing background.
WorldsVisuals Looks() {
  auto j = engine::Resources::LoadJson("WorldsVisuals");
  return j ? WorldsVisuals::FromJson(*j) : WorldsVisuals{};
}

// One damaged file with the error it must cause and the checks on what is left. The checks do the
// reading themselves, so nothing is read until goesOnWith is called.
struct Case {
  std::string file;  // under the resources folder
  std::string text;
  std::string message;               // file, place and field of the bad value
  std::function<void()> goesOnWith;  // what the reader made of the rest
};

// GoogleTest finds this function by argument type and uses it to show a case, which would
// otherwise be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.message; }

// Indexes in the messages count from 0. A message is searched for inside the logged line, so a row
// may give just its beginning, as the one for skins[1].name does. Rows for a bad value inside a
// good file use With, and rows for a wrong overall shape spell the whole text out.
const Case kCases[] = {
    {"SkinsList.json", With(kSkins, R"("isDefault": false)", R"("isDefault": "no")"),
     "SkinsList: skins[3].isDefault: expected true or false",
     [] {
       // The string "no" is not converted: the flag falls back to false, the skin keeps its place
       // and ninja is still the default.
       SkinsList list = SkinsList::Load();
       ASSERT_EQ(list.Count(), 4);
       EXPECT_FALSE(list[3].isDefault);
       EXPECT_EQ(list[3].name, "Wandering Ronin");
       EXPECT_EQ(list.GetDefault()->id, "ninja");
     }},
    {"SkinsList.json", With(kSkins, R"("name": "Crimson Blade")", R"("name": 5)"), "SkinsList: skins[1].name: ",
     [] {
       SkinsList list = SkinsList::Load();
       ASSERT_EQ(list.Count(), 4);
       EXPECT_EQ(list[1].name, "crimson");  // the id stands in for a bad name
     }},
    {"SkinsList.json", With(kSkins, R"("id": "jade")", R"("id": ["jade"])"),
     "SkinsList: skins[2].id: expected a string", [] { EXPECT_EQ(SkinsList::Load().Count(), 3); }},
    {"SkinsList.json", With(kSkins, R"("id": "jade",)", ""), "SkinsList: skins[2].id: is missing",
     [] { EXPECT_EQ(SkinsList::Load().Count(), 3); }},
    {"SkinsList.json", With(kSkins, R"("skinAtlas": "Rigs/Skins/ninja")", R"("skinAtlas": 1e39)"),
     "SkinsList: skins[0].skinAtlas: expected a string",
     [] {
       // An atlas is optional, so a bad one leaves the skin in the list without it. A bad or
       // missing id, as in the cases above, costs the whole skin and leaves three.
       SkinsList list = SkinsList::Load();
       ASSERT_EQ(list.Count(), 4);
       EXPECT_FALSE(list[0].skinAtlas.IsSet());
     }},
    {"SkinsList.json", With(kSkins, R"("Skins/Burned")", "{}"), "SkinsList: BurnedSkinAtlas: expected a string",
     [] {
       // The bad value stands beside the list, so the four skins are untouched.
       SkinsList list = SkinsList::Load();
       EXPECT_EQ(list.BurnedSkinAtlas, nullptr);
       EXPECT_EQ(list.Count(), 4);
     }},
    {"SkinsList.json", R"({"skins": {"id": "ninja"}})", "SkinsList: skins: expected a list",
     [] { EXPECT_EQ(SkinsList::Load().Count(), 0); }},
    {"SkinsList.json", R"({"skin": []})", "SkinsList: skins: is missing",
     [] { EXPECT_EQ(SkinsList::Load().Count(), 0); }},
    {"SkinsList.json", R"([1, 2])", "SkinsList: expected an object", [] { EXPECT_EQ(SkinsList::Load().Count(), 0); }},
    {"SkinsList.json", R"({"skins": [3, {"id": "ninja"}]})", "SkinsList: skins[0]: expected an object",
     [] { EXPECT_EQ(SkinsList::Load().Count(), 1); }},
    {"SkinsList.json", ManySkins(1001), "SkinsList: skins: the list has 1001 entries",
     [] { EXPECT_EQ(SkinsList::Load().Count(), 0); }},

    {"WorldsVisuals.json",
     R"({"worldVisuals": [{"WorldBackground": "SkyDusk", "GroundSpriteShape": "DuskCity"},
                          {"WorldBackground": 5, "GroundSpriteShape": "Forest"}]})",
     "WorldsVisuals: worldVisuals[1].WorldBackground: expected a string",
     [] {
       // Worlds are numbered from 1 while the list counts from 0: the entry reported as
       // worldVisuals[1] is what GetVisuals(2) returns. Its background is left empty and its
       // ground shape is still read.
       WorldsVisuals looks = Looks();
       ASSERT_EQ(looks.worldVisuals.size(), 2u);
       EXPECT_EQ(looks.GetVisuals(1).WorldBackground, "SkyDusk");
       EXPECT_EQ(looks.GetVisuals(2).WorldBackground, "");
       EXPECT_EQ(looks.GetVisuals(2).GroundSpriteShape, "Forest");
     }},
    {"WorldsVisuals.json", R"({"worldVisuals": [null, {"WorldBackground": "SkyIce"}]})",
     "WorldsVisuals: worldVisuals[0]: expected an object",
     [] {
       // The bad entry keeps its place, so the second world keeps its look.
       EXPECT_EQ(Looks().GetVisuals(2).WorldBackground, "SkyIce");
     }},
    {"WorldsVisuals.json", R"({"worldVisuals": {"WorldBackground": "SkyIce"}})",
     "WorldsVisuals: worldVisuals: expected a list", [] { EXPECT_TRUE(Looks().worldVisuals.empty()); }},

    {"GameModes/Standard.json", With(kMode, R"("unlockStars": 2)", R"("unlockStars": "two")"),
     "GameModes/Standard: unlockStars: expected a whole number",
     [] {
       // The stars fall back to 0, and the count of 3 + 2 levels shows that the worlds after the
       // bad field were read.
       auto mode = Mode();
       ASSERT_NE(mode, nullptr);
       EXPECT_EQ(mode->UnlockStars(), 0);
       EXPECT_EQ(mode->OverallLevels(), 5);
     }},
    {"GameModes/Standard.json", With(kMode, R"("unlockStars": 2)", R"("unlockStars": 1e300)"),
     "GameModes/Standard: unlockStars: expected a whole number", [] { EXPECT_EQ(Mode()->UnlockStars(), 0); }},
    {"GameModes/Standard.json", With(kMode, R"("levelCount": 3)", R"("levelCount": 1000000000)"),
     "GameModes/Standard: worldsData[0].levelCount: 1000000000 is outside",
     [] {
       // The number is whole but too large to accept, and it is not cut down to a limit: the world
       // stays with no levels, and the two of the second world remain.
       auto mode = Mode();
       ASSERT_NE(mode, nullptr);
       EXPECT_TRUE(mode->GetWorld(1)->levels.empty());
       EXPECT_EQ(mode->OverallLevels(), 2);
     }},
    {"GameModes/Standard.json", With(kMode, R"("bulletsAmount": 4)", R"("bulletsAmount": "four")"),
     "GameModes/Standard: worldsData[1].levels[0].bulletsAmount: expected a whole number",
     [] {
       // Compared with a fresh LevelData instead of a written number, so the check follows the
       // default if that changes.
       auto mode = Mode();
       ASSERT_NE(mode, nullptr);
       EXPECT_EQ(mode->GetWorld(2)->levels[0].bulletsAmount, LevelData().bulletsAmount);
     }},
    {"GameModes/Standard.json", With(kMode, R"("worldId": 2)", R"("worldId": 2.5)"),
     "GameModes/Standard: worldsData[1].worldId: expected a whole number",
     [] { EXPECT_EQ(Mode()->OverallLevels(), 5); }},
    {"GameModes/Standard.json", With(kMode, R"("Level1_2")", "12"),
     "GameModes/Standard: repeatableLevels[0]: expected a string",
     [] {
       // The cast is needed to reach repeatableLevels, and it succeeds only if the mode was built
       // as the infinity kind. The bad entry is dropped and the list closes up, unlike a bad world
       // look, which keeps its place.
       auto mode = std::dynamic_pointer_cast<const InfinityGameModeData>(Mode());
       ASSERT_NE(mode, nullptr);
       EXPECT_EQ(mode->repeatableLevels, std::vector<std::string>{"Level2_1"});
     }},
    {"GameModes/Standard.json", With(kMode, R"("worldsData": [)", R"("modeIcons": [], "worldsData": [)"),
     "GameModes/Standard: modeIcons: expected an object", [] { EXPECT_EQ(Mode()->OverallLevels(), 5); }},
    {"GameModes/Standard.json", With(kMode, R"("worldsData": [)", R"("worldsData": [7, )"),
     "GameModes/Standard: worldsData[0]: expected an object", [] { EXPECT_EQ(Mode()->OverallLevels(), 5); }},
    {"GameModes/Standard.json", With(kMode, R"("gameMode": "Standard")", R"("gameMode": 1)"),
     "GameModes/Standard: gameMode: expected a string",
     [] { EXPECT_EQ(Mode(), nullptr); }},  // a mode that names no mode is left out of the game

    {"Enemies/EnemyAtlasesList.json", With(kEnemyLooks, R"("Look2"])", "5]"),
     "Enemies/EnemyAtlasesList: enemyAtlases[0].regularAtlasses[1]: expected a string",
     [] {
       // The text replaced includes the closing bracket, so the second regular look is hit and
       // electrocutedAtlas keeps its own Look2, which must still load.
       auto looks = EnemyAtlasesList::Load("EnemyAtlasesList");
       ASSERT_NE(looks, nullptr);
       ASSERT_EQ(looks->enemyAtlases.size(), 1u);
       EXPECT_EQ(looks->enemyAtlases[0].regularAtlasses.size(), 1u);
       EXPECT_NE(looks->enemyAtlases[0].electrocutedAtlas, nullptr);
     }},
    {"Enemies/EnemyAtlasesList.json", With(kEnemyLooks, R"("burnedAtlas": "Look1")", R"("burnedAtlas": ["Look1"])"),
     "Enemies/EnemyAtlasesList: enemyAtlases[0].burnedAtlas: expected a string",
     [] {
       // A list is refused even when it holds one good name; the field stays null and both regular
       // looks are kept.
       auto looks = EnemyAtlasesList::Load("EnemyAtlasesList");
       ASSERT_NE(looks, nullptr);
       EXPECT_EQ(looks->enemyAtlases[0].burnedAtlas, nullptr);
       EXPECT_EQ(looks->enemyAtlases[0].regularAtlasses.size(), 2u);
     }},
    {"Enemies/EnemyAtlasesList.json", With(kEnemyLooks, R"("Hugger")", "true"),
     "Enemies/EnemyAtlasesList: enemyAtlases[0].enemyType: expected a string",
     [] {
       // The entry survives with the default enemy type instead of being dropped.
       auto looks = EnemyAtlasesList::Load("EnemyAtlasesList");
       ASSERT_NE(looks, nullptr);
       EXPECT_EQ(looks->enemyAtlases[0].enemyType, EnemyType::Default);
     }},
    {"Enemies/EnemyAtlasesList.json", R"({"enemyAtlases": {"enemyType": "Hugger"}})",
     "Enemies/EnemyAtlasesList: enemyAtlases: expected a list",
     [] { EXPECT_EQ(EnemyAtlasesList::Load("EnemyAtlasesList"), nullptr); }},

    {"Audio/EnemyDeathSounds.json", R"({"clips": [5, "BodyHit"]})",
     "Audio/EnemyDeathSounds: clips[0]: expected a string",
     [] {
       // One clip out of two remains, so the library is still usable. When the whole list is of
       // the wrong type, as in the next case, there is no library at all.
       auto library = AudioLibrary::Load("EnemyDeathSounds");
       ASSERT_NE(library, nullptr);
       EXPECT_EQ(library->clips.size(), 1u);
     }},
    {"Audio/EnemyDeathSounds.json", R"({"clips": "BodyHit"})", "Audio/EnemyDeathSounds: clips: expected a list",
     [] { EXPECT_EQ(AudioLibrary::Load("EnemyDeathSounds"), nullptr); }},
    {"Audio/WinJingleByMusic.json",
     R"({"sounds": [{"backgroundAudio": "MusicLoopArcade", "audioClip": 5},
                    {"backgroundAudio": "MusicLoopArcade", "audioClip": "WinJingle"}]})",
     "Audio/WinJingleByMusic: sounds[0].audioClip: expected a string",
     [] {
       // Both pairs name the same music. The first is dropped for its bad clip, which leaves the
       // complete second pair.
       auto sounds = BackgroundDependedSound::Load("WinJingleByMusic");
       ASSERT_NE(sounds, nullptr);
       EXPECT_EQ(sounds->sounds.size(), 1u);
     }},
    {"Audio/WinJingleByMusic.json", R"({"sounds": [{"audioClip": "WinJingle"}]})",
     "Audio/WinJingleByMusic: sounds[0].backgroundAudio: is missing",
     [] { EXPECT_TRUE(BackgroundDependedSound::Load("WinJingleByMusic")->sounds.empty()); }},
};

class AuthoredDataTest : public GameTest {
 protected:
  // Restarts the game on a resources folder holding two minimal rigs and the given file. The rigs
  // are written every time, so the enemy looks resolve without each case having to supply them.
  // Anything read before this call belongs to the earlier folder.
  void Use(const std::string& file, const std::string& text) {
    RestartWithOwnResources([&](const std::string& folder) {
      auto write = [&](const std::string& relative, const std::string& content) {
        std::filesystem::path p = std::filesystem::path(folder) / relative;
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps line ends and odd bytes as given, which the byte counts in the
        // language test depend on. The stream is a temporary, so the content is flushed and closed
        // by the end of this statement.
        std::ofstream(p, std::ios::binary) << content;
      };
      for (const char* look : {"Rigs/Look1.json", "Rigs/Look2.json"}) write(look, R"({"pieces": {}})");
      write(file, text);
    });
  }
};

// Each case on a resources folder of its own: the readers keep what they read per folder.
class BadValueTest : public AuthoredDataTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BadValueTest, IsReportedWithItsPlaceAndTheRestOfTheFileIsUsed) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.file + ": " + c.message);
  Use(c.file, c.text);
  // Opened after the restart and before the reading, so the expected error has to come from
  // goesOnWith.
  engine::LogCapture log;
  // This must run before the log is searched, as it does the reading. An ASSERT that fails inside
  // it ends the lambda alone, so the log check below still takes place.
  c.goesOnWith();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
  Frames(2);  // the game goes on
}

// Makes a separate test of each row, so one failing case does not hide the others.
INSTANTIATE_TEST_SUITE_P(AuthoredData, BadValueTest, ::testing::ValuesIn(kCases));

struct TextsCase {
  std::string text;
  std::string message;  // empty: nothing to report
};

TEST_F(AuthoredDataTest, ADamagedLanguageFileIsReportedByLineAndItsGoodTextsStillShow) {
  std::string binary;
  // The remainder is 0 to 254 and the added 1 makes it 1 to 255, so the noise never holds a NUL,
  // which has its own check below. The first byte is 7919 % 255 + 1 = 15. Line feeds do occur, so
  // the noise falls into several lines.
  for (int i = 1; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) % 255 + 1));
  // "text = " takes 7 bytes, which gives the reported lengths: 7 + 300 = 307, 7 + 193 = 200 and 7
  // + 5242880 = 5242887. The good texts follow the damage in all rows but the binary one, where
  // they come first. A text outside any section is passed over without an error.
  const TextsCase cases[] = {
      {std::string("[Long]\ntext = ") + std::string(300, 'x') + "\n" + kTexts,
       "Language file 'Languages/Strings_English': line 2 is 307 bytes long"},
      {std::string("[Edge]\ntext = ") + std::string(193, 'x') + "\n" + kTexts, "line 2 is 200 bytes long"},
      {std::string("[Huge]\ntext = ") + std::string(5 << 20, 'y') + "\n" + kTexts, "line 2 is 5242887 bytes long"},
      {std::string("[Broken]\nthis line has no equals sign\n") + kTexts,
       "Language file 'Languages/Strings_English': cannot read line 2"},
      {std::string(kTexts) + binary + "\n", "Language file 'Languages/Strings_English': "},
      {std::string("text = outside any section\n") + kTexts, ""},
  };
  for (const TextsCase& c : cases) {
    SCOPED_TRACE(c.message);
    // A new folder for each row makes the controller read this row's text and not keep the one
    // before.
    Use("Languages/Strings_English.ini", c.text);
    engine::LogCapture log;
    LanguageController* texts = LanguageController::instance();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->GetString("Greeting"), "Hello");
    EXPECT_EQ(texts->GetString("Farewell"), "Bye");
    // Both good texts were already checked, so this branch adds just that nothing was reported.
    if (c.message.empty()) {
      EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Language file"));
    } else {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
    }
  }
  // A line at the reader's limit is read whole; a NUL byte is named, as the reader stops there.
  Use("Languages/Strings_English.ini", std::string("[Greeting]\ntext = ") + std::string(192, 'z') + "\n");
  // With 192 letters the line is 199 bytes long, one fewer than the shortest line reported above.
  engine::LogCapture log;
  EXPECT_EQ(LanguageController::instance()->GetString("Greeting"), std::string(192, 'z'));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Language file"));
  Use("Languages/Strings_English.ini", std::string("[Greeting]\ntext = Hel\0lo\n", 24) + kTexts);
  // Called for the reading it sets off; the capture opened above is still collecting.
  LanguageController::instance();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Strings_English': line 2 holds a NUL byte"));
}

// Every shipped file of these readers, read as the game reads it, with not one complaint.
TEST_F(AuthoredDataTest, EveryShippedFileLoadsWithoutAWarning) {
  namespace fs = std::filesystem;
  const fs::path root = engine::Resources::RootDir();
  // Lists the .json files of a folder in the form the loaders take: relative to that folder,
  // without extension and with forward slashes. Rigs/Skins/ninja.json would be listed under Rigs
  // as Skins/ninja.
  auto names = [&](const std::string& folder, bool recursive) {
    std::vector<std::string> found;
    auto add = [&](const fs::directory_entry& e) {
      if (e.path().extension() == ".json")
        found.push_back(fs::relative(e.path(), root / folder).replace_extension().generic_string());
    };
    if (recursive) {
      for (const auto& e : fs::recursive_directory_iterator(root / folder)) add(e);
    } else {
      for (const auto& e : fs::directory_iterator(root / folder)) add(e);
    }
    // Without this an empty folder would pass, because the loops over the names would have nothing
    // to check.
    EXPECT_FALSE(found.empty()) << folder;
    return found;
  };
  // Opened before the first read and examined after the last, so one capture covers all the
  // loaders.
  engine::LogCapture log;
  EXPECT_GT(SkinsList::Load().Count(), 0);
  EXPECT_FALSE(Looks().worldVisuals.empty());
  for (const auto& mode : names("GameModes", false)) {
    auto j = engine::Resources::LoadJson("GameModes/" + mode);
    ASSERT_NE(j, nullptr) << mode;
    EXPECT_NE(BaseGameModeData::FromJson(*j, "GameModes/" + mode), nullptr) << mode;
  }
  EXPECT_NE(EnemyAtlasesList::Load("EnemyAtlasesList"), nullptr);
  for (const auto& rig : names("Rigs", true)) {
    // Skeletons and atlases share this folder tree, and the "bones" key tells which loader a file
    // belongs to.
    if (engine::Resources::LoadJson("Rigs/" + rig)->contains("bones")) {
      EXPECT_NE(engine::RigDescription::Load(rig), nullptr) << rig;
    } else {
      EXPECT_NE(engine::RigAtlas::Load(rig), nullptr) << rig;
    }
  }
  for (const auto& clip : names("Animations/Clips", false))
    EXPECT_NE(engine::AnimationClip::Load(clip), nullptr) << clip;
  // Not recursive, or the clips in the Clips folder below would be read as controllers.
  for (const auto& controller : names("Animations", false))
    EXPECT_NE(engine::AnimatorController::Load(controller), nullptr) << controller;
  EXPECT_NE(AudioLibrary::Load("EnemyDeathSounds"), nullptr);
  EXPECT_NE(BackgroundDependedSound::Load("WinJingleByMusic"), nullptr);
  // Asking for a text also makes the controller load the language file while the log is being
  // captured.
  EXPECT_NE(LanguageController::instance()->GetString("Mode_Standard"), "");
  // A reader can return a usable result and still have complained about part of a file, so the
  // non-null checks above are not enough.
  for (const auto& line : log.lines())
    EXPECT_TRUE(line.level != engine::LogLevel::Warning && line.level != engine::LogLevel::Error) << line.text;
}

}  // namespace
