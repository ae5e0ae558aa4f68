/*
 * Loads text and JSON resources by path and checks the returned content, the log and the sharing
 * of repeated loads. A failed load gives null and an error line, while Exists reports an absent
 * file without logging. Unacceptable paths are tried on the path check, the existence check and
 * both loaders, which must all agree.
 */
#include "engine/assets/resources.h"

#include <nlohmann/json.hpp>

#include "assets_fixture.h"

namespace assets_test {
namespace {

using engine::LogLevel;
namespace Resources = engine::Resources;

TEST_F(AssetsTest, PathNamesAFileWithoutItsExtensionJsonFirst) {
  auto both = Resources::LoadText("Text/Both");
  ASSERT_NE(both, nullptr);
  // More than one file answers to this name, and the content shows that the JSON one wins even for
  // a text load.
  EXPECT_EQ(*both, "{\"from\": \"json\"}\n");
  auto ini = Resources::LoadText("Text/Strings");
  ASSERT_NE(ini, nullptr);
  EXPECT_EQ(ini->substr(0, 10), "[language]");
  auto hello = Resources::LoadText("Text/Hello");
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(*hello, "hello from text\n");
  EXPECT_TRUE(Resources::Exists("Text/Hello"));
  EXPECT_FALSE(Resources::Exists("Text/Hello.txt"));  // the extension is never part of the path
  EXPECT_FALSE(Resources::Exists("Text/Nothing"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AssetsTest, TextAndJsonAreCachedPerPath) {
  auto first = Resources::LoadJson("Text/Both");
  auto second = Resources::LoadJson("Text/Both");
  ASSERT_NE(first, nullptr);
  // Identity is compared, not content: the second load must return the object already held, so
  // callers share it.
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ((*first)["from"], "json");
  EXPECT_EQ(Resources::LoadText("Text/Hello").get(), Resources::LoadText("Text/Hello").get());
}

TEST_F(AssetsTest, MissingResourceLogsAndGivesNull) {
  EXPECT_EQ(Resources::LoadJson("Text/Nothing"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Resource 'Text/Nothing' couldn't be found"));
}

TEST_F(AssetsTest, ParseErrorNamesTheFileAndPosition) {
  EXPECT_EQ(Resources::LoadJson("Text/Broken"), nullptr);
  // A broken file gives a single log line, and that line must carry the resource path, the file
  // name and the position together.
  ASSERT_EQ(log_.lines().size(), 1u);
  const std::string& line = log_.lines()[0].text;
  EXPECT_NE(line.find("Resource 'Text/Broken'"), std::string::npos) << line;
  EXPECT_NE(line.find("Broken.json"), std::string::npos) << line;
  EXPECT_NE(line.find("line 3, column 8"), std::string::npos) << line;
}

TEST_F(AssetsTest, PathsLeavingTheFolderAreRefused) {
  // Real files sit right outside the fixtures folder; none of these may reach them.
  const char* refused[] = {"../templates/Good", "Text/../Good", "/etc/passwd", "Text\\Hello",
                           "Text//Hello",       "./Good",       "Good/",       "",
                           "C:/Good",           "Text/./Hello"};
  for (const char* path : refused) {
    // Without clearing, the error from an earlier path would satisfy the check for a later one.
    log_.Clear();
    // Paths are judged by their spelling, not by where they end up: Text/./Hello and Text//Hello
    // would lead to an existing file and are still refused.
    EXPECT_FALSE(Resources::IsSafePath(path)) << path;
    EXPECT_FALSE(Resources::Exists(path)) << path;
    EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
    EXPECT_EQ(Resources::LoadJson(path), nullptr) << path;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "was refused")) << path;
  }
  EXPECT_TRUE(Resources::IsSafePath("Standard/Level1_1"));
  EXPECT_TRUE(Resources::IsSafePath("Languages/Strings_English"));
}

}  // namespace
}  // namespace assets_test
