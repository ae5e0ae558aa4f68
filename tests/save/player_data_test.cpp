/*
 * Tests how the player's record is saved, loaded and recovered, along with the money and play-time
 * values in it. Most tests plant a file or change the live record, call Restart to load it as the
 * next run would, and then fetch UserPreferences::instance() again. The file is encrypted JSON, so
 * the helpers read and write either its raw bytes or its plain text. Unusable or partly wrong
 * files must leave a usable record, a warning in the log and an untouched copy under a ".damaged"
 * name.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "save/des_cipher.h"
#include "save/player_currency.h"
#include "engine/platform/files.h"
#include "save/user_preferences.h"
#include "support/game_fixture.h"

using testing_support::GameTest;

namespace {

std::string ReadBytes(const std::string& path) {
  std::string text;
  // Markers stand in for failures here and in ReadPlain, so a missing or undecryptable file shows
  // up as a readable mismatch.
  return engine::Files::ReadAll(path, text) ? text : "<missing>";
}

std::string ReadPlain(const std::string& path, const char* password = "vk8m3hz2") {
  return DES::DecryptFromBase64(ReadBytes(path), password).value_or("<undecryptable>");
}

void WriteRaw(const std::string& path, const std::string& bytes) {
  // Binary mode keeps the bytes exact on Windows. The stream is a temporary, so the file is
  // flushed and closed before the function returns.
  std::ofstream(path, std::ios::binary) << bytes;
}

using PlayerDataTest = GameTest;

TEST_F(PlayerDataTest, FirstStartWritesNothingUntilTheFirstSave) {
  UserPreferences* prefs = UserPreferences::instance();
  ASSERT_NE(prefs, nullptr);
  EXPECT_FALSE(std::filesystem::exists(DataFile("userPreferences.dat")));
  ASSERT_TRUE(prefs->Save());
  std::string json = ReadPlain(DataFile("userPreferences.dat"));
  // rfind with position 0 matches only at the very start, so this also fixes the order of the
  // first members.
  EXPECT_EQ(json.rfind(R"({"music":true,"sound":true,"blood":true,"vibration":true,)", 0), 0u) << json;
  EXPECT_NE(json.find(R"("totalPlayTime":{"_hours":0,"_minutes":0,"_seconds":0})"), std::string::npos);
  EXPECT_NE(json.find(R"("enemiesKilled":[{"mode":1,"enemiesKilled":0},{"mode":2,"enemiesKilled":0},)"
                      R"({"mode":3,"enemiesKilled":0}])"),
            std::string::npos);
}

TEST_F(PlayerDataTest, WhatIsSavedIsReadBackByTheNextRun) {
  UserPreferences::instance()->playerData.money = 1234;
  UserPreferences::instance()->playerData.unlockedSkinsIds = {"ninja", "samurai"};
  UserPreferences::instance()->Save();
  Restart();
  const PlayerData& d = UserPreferences::instance()->playerData;
  EXPECT_EQ(d.money, 1234);
  EXPECT_EQ(d.unlockedSkinsIds, (std::vector<std::string>{"ninja", "samurai"}));
}

TEST_F(PlayerDataTest, AnOlderSaveLackingMembersKeepsTheirDefaults) {
  // Has two known members and one unknown. The unknown one is ignored, and members absent from the
  // text, such as gems, take their starting values.
  WriteRaw(DataFile("userPreferences.dat"), *DES::EncryptToBase64(R"({"music":false,"money":7,"unknown":3})", "vk8m3hz2"));
  Restart();
  const PlayerData& d = UserPreferences::instance()->playerData;
  EXPECT_FALSE(d.music);
  EXPECT_EQ(d.money, 7);
  EXPECT_EQ(d.gems, 30);
  EXPECT_EQ(d.loopedLvlBombs, 1);
  EXPECT_EQ(d.enemiesKilled.size(), 3u);
}

TEST_F(PlayerDataTest, ADamagedSaveIsKeptAsideAndTheGameStartsFresh) {
  const std::string path = DataFile("userPreferences.dat");
  // Decrypts and parses without trouble but is an array, not an object, so it fails at the last
  // stage of loading.
  const std::string validGarbage = *DES::EncryptToBase64("[1,2,3]", "vk8m3hz2");
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"truncated", DES::EncryptToBase64(R"({"music":false,"money":7})", "vk8m3hz2")->substr(0, 10)},
      {"random bytes", std::string("\x01\xff\x7f\x00garbage\x9c", 12)},
      {"base64 of garbage", "aGVsbG8gd29ybGQhISEhISEh"},
      {"json of the wrong shape", validGarbage},
  };
  for (const auto& c : cases) {
    // An existing copy is not overwritten, so a leftover from the previous case would send this
    // one to ".damaged.2".
    std::filesystem::remove(path + ".damaged");
    WriteRaw(path, c.bytes);
    engine::LogCapture log;
    Restart();
    UserPreferences* prefs = UserPreferences::instance();
    // 500 is the starting money of a fresh record, which shows that nothing from the bad file was
    // taken over.
    EXPECT_EQ(prefs->playerData.money, 500) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "userPreferences.dat.damaged")) << c.what;
    ASSERT_TRUE(std::filesystem::exists(path + ".damaged")) << c.what;
    EXPECT_EQ(ReadBytes(path + ".damaged"), c.bytes) << c.what;
    // The record is usable and a later save does not touch the kept copy.
    prefs->playerData.money = 9;
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(ReadBytes(path + ".damaged"), c.bytes) << c.what;
  }
}

// Wrong-typed members: each is named with the file, the rest of the record keeps its values, and
// the original is copied aside before the next save writes over it.
TEST_F(PlayerDataTest, WrongTypedMembersAreNamedAndTheRestOfTheRecordIsKept) {
  const std::string path = DataFile("userPreferences.dat");
  struct Case {
    const char* json;
    const char* message;
    // Run twice, after the load and again after a save and restart, so it must describe values
    // that survive both.
    std::function<void(const PlayerData&)> check;
  };
  const Case cases[] = {
      {R"({"music":false,"money":"lots","gems":12})", "userPreferences.dat: money: expected a whole number",
       [](const PlayerData& d) {
         EXPECT_FALSE(d.music);
         EXPECT_EQ(d.money, 500);
         EXPECT_EQ(d.gems, 12);
       }},
      {R"({"gameRuns":1e300,"levelsCounter":4})", "userPreferences.dat: gameRuns: expected a whole number",
       [](const PlayerData& d) {
         EXPECT_EQ(d.gameRuns, 0);
         EXPECT_EQ(d.levelsCounter, 4);
       }},
      {R"({"money":3000000000})", "userPreferences.dat: money: 3000000000 is outside",
       [](const PlayerData& d) { EXPECT_EQ(d.money, 500); }},
      {R"({"sound":1,"blood":false})", "userPreferences.dat: sound: expected true or false",
       [](const PlayerData& d) {
         EXPECT_TRUE(d.sound);
         EXPECT_FALSE(d.blood);
       }},
      {R"({"unlockedSkinsIds":["ninja",3,"samurai"]})", "userPreferences.dat: unlockedSkinsIds[1]: expected a string",
       [](const PlayerData& d) { EXPECT_EQ(d.unlockedSkinsIds, (std::vector<std::string>{"ninja", "samurai"})); }},
      {R"({"totalPlayTime":{"_hours":"x","_minutes":5,"_seconds":6}})",
       "userPreferences.dat: totalPlayTime._hours: expected a whole number",
       [](const PlayerData& d) { EXPECT_EQ(d.totalPlayTime, SerializableTimeSpan(0, 5, 6)); }},
      {R"({"enemiesKilled":[{"mode":1,"enemiesKilled":4},"x",{"mode":3,"enemiesKilled":null}]})",
       "userPreferences.dat: enemiesKilled[1]: expected an object",
       [](const PlayerData& d) {
         ASSERT_EQ(d.enemiesKilled.size(), 2u);
         EXPECT_EQ(d.enemiesKilled[0].enemiesKilled, 4);
         EXPECT_EQ(d.enemiesKilled[1].mode, GameMode::Kunais);
       }},
      {R"({"visitedBonusLevelIDs":[1,"2",3],"equipedSkinId":false})",
       "userPreferences.dat: visitedBonusLevelIDs[1]: expected a whole number",
       [](const PlayerData& d) { EXPECT_EQ(d.visitedBonusLevelIDs, (std::vector<int>{1, 3})); }},
  };
  for (const Case& c : cases) {
    const std::string bytes = *DES::EncryptToBase64(c.json, "vk8m3hz2");
    WriteRaw(path, bytes);
    std::filesystem::remove(path + ".damaged");
    // Must exist before Restart, since the warning is logged during loading.
    engine::LogCapture log;
    Restart();
    UserPreferences* prefs = UserPreferences::instance();
    prefs->InitializePlayerData();  // a second load in the same run keeps one copy only
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.message)) << c.json;
    c.check(prefs->playerData);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged.2")) << c.json;
    ASSERT_TRUE(prefs->Save()) << c.json;
    // The save has replaced the main file by now, so the copy is what still holds the original
    // bytes.
    EXPECT_EQ(ReadBytes(path + ".damaged"), bytes) << c.json;
    Restart();
    c.check(UserPreferences::instance()->playerData);  // what was read survives the save
  }
}

TEST_F(PlayerDataTest, AnEarlierDamagedCopyIsNeverReplaced) {
  const std::string path = DataFile("userPreferences.dat");
  // The planted copy differs from the new damaged file, so the new one has to take the next free
  // name, ".damaged.2", and both survive.
  WriteRaw(path + ".damaged", "the first copy");
  const std::string bytes = *DES::EncryptToBase64("", "vk8m3hz2");  // an encrypted empty text holds no record
  WriteRaw(path, bytes);
  engine::LogCapture log;
  Restart();
  UserPreferences* prefs = UserPreferences::instance();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "userPreferences.dat.damaged.2"));
  EXPECT_EQ(ReadBytes(path + ".damaged"), "the first copy");
  EXPECT_EQ(ReadBytes(path + ".damaged.2"), bytes);
  EXPECT_EQ(prefs->playerData.money, 500);
  EXPECT_TRUE(prefs->Save());
}

TEST_F(PlayerDataTest, AWriteThatCannotFinishLeavesTheOldFileWhole) {
  UserPreferences* prefs = UserPreferences::instance();
  prefs->playerData.money = 111;
  // Gives the disk a complete older record; the failed save of 222 must leave this 111 readable.
  ASSERT_TRUE(prefs->Save());
  // The temporary file cannot be created (a folder stands in its way): the write fails before
  // the rename, as a crash there would.
  std::filesystem::create_directory(DataFile("userPreferences.dat.tmp"));
  prefs->playerData.money = 222;
  engine::LogCapture log;
  EXPECT_FALSE(prefs->Save());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "userPreferences.dat"));
  // The blocking folder is removed before the restart, so the check depends on the old file alone.
  std::filesystem::remove(DataFile("userPreferences.dat.tmp"));
  Restart();
  EXPECT_EQ(UserPreferences::instance()->playerData.money, 111);
}

TEST_F(PlayerDataTest, ConsumeMoneyNeverGoesBelowZero) {
  int changes = 0;
  auto key = engine::CallbackKey::Slot(&changes, 1);
  PlayerCurrency::OnMoneyValueChanged.Subscribe(key, [&] { ++changes; });
  // Spends exactly the starting 500, the boundary case: reaching zero is allowed, going below is
  // not.
  EXPECT_TRUE(PlayerCurrency::ConsumeMoney(500));
  EXPECT_EQ(PlayerCurrency::Money(), 0);
  EXPECT_FALSE(PlayerCurrency::ConsumeMoney(1));
  EXPECT_EQ(PlayerCurrency::Money(), 0);
  // The refused purchase must not notify listeners, so only the first one counts.
  EXPECT_EQ(changes, 1);
  PlayerCurrency::AddMoney(5);
  EXPECT_TRUE(PlayerCurrency::HaveMoney(5));
  // The event is static and outlives this test, while the callback refers to a local counter.
  // Leaving it subscribed would let a later change write to a dead variable.
  PlayerCurrency::OnMoneyValueChanged.Unsubscribe(key);
}

TEST_F(PlayerDataTest, PlayTimeCountsInIntervalsOfGameTime) {
  UserPreferences* prefs = UserPreferences::instance();
  prefs->playTimeSaveInterval = 1;
  // Initialised again so that counting starts over with the 1 s interval set just above.
  prefs->InitializePlayerData();
  // 50 frames make a second of game time; the extra frame lets the third interval complete.
  Frames(50 * 3 + 1);
  EXPECT_EQ(prefs->playerData.totalPlayTime.ToString(), "0:0:3");
}

TEST(SerializableTimeSpanTest, CarriesSecondsAndMinutes) {
  SerializableTimeSpan t;
  t.AddSeconds(59).AddSeconds(2);
  EXPECT_EQ(t.ToString(), "0:1:1");
  SerializableTimeSpan u(0, 59, 59);
  // Seconds become 3659, or 60 minutes and 59 seconds. Minutes then reach 119, which carries one
  // hour and leaves 59.
  u.AddSeconds(3600);
  EXPECT_EQ(u.ToString(), "1:59:59");
  // Parts are written without leading zeros.
  EXPECT_EQ(SerializableTimeSpan(2, 5, 7).ToString(), "2:5:7");
  // One argument means seconds, two mean minutes and seconds. The constructor carries as well, so
  // 61 equals 1:01.
  EXPECT_LT(SerializableTimeSpan(59), SerializableTimeSpan(1, 0));
  EXPECT_EQ(SerializableTimeSpan(61), SerializableTimeSpan(1, 1));
}

}  // namespace
