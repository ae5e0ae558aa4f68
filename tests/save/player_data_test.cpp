#include <filesystem>
#include <fstream>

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
  return engine::Files::ReadAll(path, text) ? text : "<missing>";
}

std::string ReadPlain(const std::string& path, const char* password = "vk8m3hz2") {
  return DES::DecryptFromBase64(ReadBytes(path), password).value_or("<undecryptable>");
}

void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

using PlayerDataTest = GameTest;

TEST_F(PlayerDataTest, FirstStartWritesNothingUntilTheFirstSave) {
  UserPreferences* prefs = UserPreferences::instance();
  ASSERT_NE(prefs, nullptr);
  EXPECT_FALSE(std::filesystem::exists(DataFile("userPreferences.dat")));
  ASSERT_TRUE(prefs->Save());
  std::string json = ReadPlain(DataFile("userPreferences.dat"));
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
    std::filesystem::remove(path + ".damaged");
    WriteRaw(path, c.bytes);
    engine::LogCapture log;
    Restart();
    UserPreferences* prefs = UserPreferences::instance();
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

TEST_F(PlayerDataTest, AWriteThatCannotFinishLeavesTheOldFileWhole) {
  UserPreferences* prefs = UserPreferences::instance();
  prefs->playerData.money = 111;
  ASSERT_TRUE(prefs->Save());
  // The temporary file cannot be created (a folder stands in its way): the write fails before
  // the rename, as a crash there would.
  std::filesystem::create_directory(DataFile("userPreferences.dat.tmp"));
  prefs->playerData.money = 222;
  engine::LogCapture log;
  EXPECT_FALSE(prefs->Save());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "userPreferences.dat"));
  std::filesystem::remove(DataFile("userPreferences.dat.tmp"));
  Restart();
  EXPECT_EQ(UserPreferences::instance()->playerData.money, 111);
}

TEST_F(PlayerDataTest, ConsumeMoneyNeverGoesBelowZero) {
  int changes = 0;
  auto key = engine::CallbackKey::Slot(&changes, 1);
  PlayerCurrency::OnMoneyValueChanged.Subscribe(key, [&] { ++changes; });
  EXPECT_TRUE(PlayerCurrency::ConsumeMoney(500));
  EXPECT_EQ(PlayerCurrency::Money(), 0);
  EXPECT_FALSE(PlayerCurrency::ConsumeMoney(1));
  EXPECT_EQ(PlayerCurrency::Money(), 0);
  EXPECT_EQ(changes, 1);
  PlayerCurrency::AddMoney(5);
  EXPECT_TRUE(PlayerCurrency::HaveMoney(5));
  PlayerCurrency::OnMoneyValueChanged.Unsubscribe(key);
}

TEST_F(PlayerDataTest, PlayTimeCountsInIntervalsOfGameTime) {
  UserPreferences* prefs = UserPreferences::instance();
  prefs->playTimeSaveInterval = 1;
  prefs->InitializePlayerData();
  Frames(50 * 3 + 1);
  EXPECT_EQ(prefs->playerData.totalPlayTime.ToString(), "0:0:3");
}

TEST(SerializableTimeSpanTest, CarriesSecondsAndMinutes) {
  SerializableTimeSpan t;
  t.AddSeconds(59).AddSeconds(2);
  EXPECT_EQ(t.ToString(), "0:1:1");
  SerializableTimeSpan u(0, 59, 59);
  u.AddSeconds(3600);
  EXPECT_EQ(u.ToString(), "1:59:59");
  EXPECT_EQ(SerializableTimeSpan(2, 5, 7).ToString(), "2:5:7");
  EXPECT_LT(SerializableTimeSpan(59), SerializableTimeSpan(1, 0));
  EXPECT_EQ(SerializableTimeSpan(61), SerializableTimeSpan(1, 1));
}

}  // namespace
