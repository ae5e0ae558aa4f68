// Every text key the game's code or data asks for must be in the English file: a missing key
// would show an empty label to the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path kResources = TARVEK_RESOURCES_DIR;
const fs::path kSources = kResources.parent_path() / "src";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> EnglishKeys() {
  std::set<std::string> keys;
  std::regex section(R"(^\s*\[([^\]]+)\]\s*$)");
  std::istringstream in(ReadAll(kResources / "Languages" / "Strings_English.ini"));
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, section)) keys.insert(m[1]);
  }
  return keys;
}

// Data fields that hold a text key.
bool IsKeyField(const std::string& name) {
  static const std::set<std::string> exact = {"sectionName", "modeNameSection", "worldName", "_title", "_message"};
  return exact.count(name) > 0 || (name.size() > 7 && name.ends_with("Section"));
}

void CollectJsonKeys(const nlohmann::json& j, const std::string& file, std::map<std::string, std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // A path ("Header/Name") is an object reference that happens to share a key field's name.
      if (IsKeyField(it.key()) && it->is_string() && !it->get<std::string>().empty() &&
          it->get<std::string>().find('/') == std::string::npos)
        out[it->get<std::string>()] = file;
      CollectJsonKeys(*it, file, out);
    }
  } else if (j.is_array()) {
    for (const auto& e : j) CollectJsonKeys(e, file, out);
  }
}

std::map<std::string, std::string> UsedKeys() {
  std::map<std::string, std::string> used;
  // Code: literal keys handed to the text lookups, and named key constants.
  std::regex call(R"re((?:GetString\w*|GetRichString|SetPanelText)\(\s*"([^"]+)")re");
  std::regex constant(R"re(Section\w*\s*=\s*"([^"]+)")re");
  for (const auto& e : fs::recursive_directory_iterator(kSources)) {
    if (!e.is_regular_file()) continue;
    auto ext = e.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::string text = ReadAll(e.path());
    for (const auto& re : {call, constant})
      for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
        used[(*it)[1]] = e.path().filename().string();
  }
  for (const char* mode : {"Standard", "Bombs", "Kunais"}) used[std::string("Mode_") + mode] = "mode-unlocked panel";
  for (const char* key : {"EndPanel_Level", "GameRoom_Level", "GameRoom_HostageText", "ChestShop_Continue",
                          "ChestShop_NoInternet", "Modes_ModeLocked"})
    used[key] = "game";
  // Data.
  for (const auto& e : fs::recursive_directory_iterator(kResources)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    auto j = nlohmann::json::parse(ReadAll(e.path()), nullptr, false, true);
    if (!j.is_discarded()) CollectJsonKeys(j, fs::relative(e.path(), kResources).string(), used);
  }
  return used;
}

TEST(TextKeysTest, EveryKeyTheGameUsesIsInTheEnglishTexts) {
  std::set<std::string> english = EnglishKeys();
  ASSERT_GT(english.size(), 50u);
  for (const auto& [key, where] : UsedKeys()) EXPECT_TRUE(english.count(key)) << "'" << key << "' from " << where;
}

}  // namespace
