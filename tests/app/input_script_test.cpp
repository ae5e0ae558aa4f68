/*
 * Checks how JSON text becomes a time-ordered list of input entries, and how bad input is turned
 * into a message. The parser tests pass text straight in with the name "s.json", which comes back
 * at the front of the error. The loader tests go through real paths, where the kind and size of
 * the file are judged as well. In both cases a result is good when ok() holds, and otherwise its
 * error text says what was wrong and where.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/game_fixture.h"

namespace {

using Action = app::ScriptEntry::Action;

TEST(InputScript, ReadsEveryActionAndSortsByTime) {
  // The times stand in the order 1.0, 0.5, 0.5, 0, 2, so the indexes checked below are positions
  // after sorting: the key entry, fourth in the text, becomes entry 0.
  app::InputScript s = app::ParseInputScript(R"([
    {"t": 1.0, "release": [3, -4]},
    {"t": 0.5, "press": [1.5, 2], "screen": true},
    {"t": 0.5, "move": [2, 2]},
    {"t": 0, "key": "Escape"},
    {"t": 2, "screenshot": "shot.png"}
  ])",
                                             "s.json");
  ASSERT_TRUE(s.ok()) << s.error;
  // Fatal on a mismatch, because the checks below index up to entry 4.
  ASSERT_EQ(s.entries.size(), 5u);
  EXPECT_EQ(s.entries[0].action, Action::Key);
  EXPECT_EQ(s.entries[0].key, engine::Key::Escape);
  // Equal times keep the file's order.
  EXPECT_EQ(s.entries[1].action, Action::Press);
  EXPECT_TRUE(s.entries[1].screen);
  EXPECT_EQ(s.entries[1].point, engine::Vec2(1.5f, 2.0f));
  EXPECT_EQ(s.entries[2].action, Action::Move);
  // This entry has no "screen" field, which must read as false.
  EXPECT_FALSE(s.entries[2].screen);
  EXPECT_EQ(s.entries[3].action, Action::Release);
  EXPECT_EQ(s.entries[3].point, engine::Vec2(3, -4));
  EXPECT_EQ(s.entries[4].action, Action::Screenshot);
  EXPECT_EQ(s.entries[4].path, "shot.png");
  // An empty list is a valid script that does nothing, unlike the empty text in the next test.
  EXPECT_TRUE(app::ParseInputScript("[]", "empty.json").ok());
}

TEST(InputScript, BadScriptsNameTheFileAndEntry) {
  struct Case {
    std::string text;
    // A fragment to be found somewhere in the message, so a case may leave out the file name or
    // the tail.
    const char* error;
  };
  const Case cases[] = {
      {"", "s.json: not valid JSON"},
      {"[{\"t\": 1,", "s.json: not valid JSON at line 1, column"},
      {std::string(200, '[') + std::string(200, ']'), "s.json: it nests 200 levels deep"},
      {R"({"t": 0, "press": [0, 0]})", "s.json: expected a list of entries"},
      {"[1]", "s.json: entry 0: expected an object"},
      {R"([{"press": [0, 0]}])", "entry 0: missing \"t\""},
      {R"([{"t": "1", "press": [0, 0]}])", "entry 0: \"t\" must be a number"},
      {R"([{"t": null, "press": [0, 0]}])", "entry 0: \"t\" must be a number"},
      {R"([{"t": -0.5, "press": [0, 0]}])", "entry 0: negative time -0.5"},
      {R"([{"t": 0}])", "entry 0: no action"},
      {R"([{"t": 0, "press": [0, 0], "release": [0, 0]}])", "entry 0: both \"press\" and \"release\""},
      {R"([{"t": 0, "press": [0]}])", "entry 0: \"press\" must be a point [x, y]"},
      {R"([{"t": 0, "move": [0, 1, 2]}])", "entry 0: \"move\" must be a point"},
      {R"([{"t": 0, "release": [0, "a"]}])", "entry 0: \"release\" must be a point"},
      {R"([{"t": 0, "press": [1e300, 0]}])", "entry 0: \"press\" is out of range"},
      {R"([{"t": 0, "press": [0, 0], "screen": 1}])", "entry 0: \"screen\" must be true or false"},
      {R"([{"t": 0, "key": "Escape", "screen": true}])", "entry 0: \"screen\" only goes with"},
      {R"([{"t": 0, "key": "Esc"}])", "entry 0: unknown key \"Esc\""},
      {R"([{"t": 0, "key": 27}])", "entry 0: \"key\" must be a key name"},
      {R"([{"t": 0, "screenshot": ""}])", "entry 0: \"screenshot\" must be a file name"},
      {R"([{"t": 0, "press": [0, 0], "x": 1}])", "entry 0: unknown field \"x\""},
      {R"([{"t": 0, "move": [1, 1]}, {"t": 1, "tap": [0, 0]}])", "s.json: entry 1: unknown field \"tap\""},
  };
  for (const Case& c : cases) {
    app::InputScript s = app::ParseInputScript(c.text, "s.json");
    EXPECT_FALSE(s.ok()) << c.text;
    // A failed parse hands back no entries at all, even when earlier ones were good: in the last
    // case entry 0 is a valid move and entry 1 fails.
    EXPECT_TRUE(s.entries.empty()) << c.text;
    EXPECT_NE(s.error.find(c.error), std::string::npos) << "got: " << s.error << "\nwanted: " << c.error;
  }
}

TEST(InputScript, AScriptThatIsNotARegularFileOrTooLongIsRefused) {
  const std::string dir = testing_support::MakeTempFolder("tarvek-script-");
  mkfifo((dir + "/fifo.json").c_str(), 0644);  // no writer: a blocking read would never return
  // 5 << 20 is 5242880 spaces, and the two brackets make the 5242882 bytes named in the last case.
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(dir + "/long.json") << "[" << std::string(5u << 20, ' ') << "]";
  struct Case {
    std::string path;
    const char* error;
  };
  const Case cases[] = {
      {"/dev/zero", "/dev/zero: cannot read the script: is a device, not a regular file"},
      {dir + "/fifo.json", "fifo.json: cannot read the script: is a FIFO, not a regular file"},
      {dir, "cannot read the script: is a folder"},
      {dir + "/long.json", "long.json: cannot read the script: is 5242882 bytes long"},
  };
  for (const Case& c : cases) {
    // /dev/zero has no end, so a loader that read before checking the file type would not come
    // back from the first case.
    app::InputScript s = app::LoadInputScript(c.path);
    EXPECT_FALSE(s.ok()) << c.path;
    EXPECT_NE(s.error.find(c.error), std::string::npos) << s.error;
  }
  // The loop uses EXPECT rather than ASSERT, so a failed case still reaches this clean-up.
  std::filesystem::remove_all(dir);
}

TEST(InputScript, MissingFileIsAnError) {
  app::InputScript s = app::LoadInputScript("/nonexistent/folder/s.json");
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.error.find("/nonexistent/folder/s.json: cannot read the script"), std::string::npos) << s.error;
}

}  // namespace
