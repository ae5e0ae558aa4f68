/*
 * Tests reading JSON from data files in two stages. ParseJson() checks size and nesting and turns
 * failures into an error text, then JsonReader copies members into typed variables. A failed read
 * returns false, keeps the variable's old value, and logs a message with the file and the path to
 * the field. errorCount() adds up over the reader's life, so the expected counts grow within a
 * test.
 */
#include "engine/core/json_read.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(JsonReadTest, DepthIsCountedOutsideStringsAndComments) {
  EXPECT_EQ(JsonNestingDepth(R"({"a":[1,{"b":[]}]})"), 4);
  // The escaped quote does not end the string, so the brackets after it still don't count and only
  // the outer brace does.
  EXPECT_EQ(JsonNestingDepth(R"({"a":"[[[[\"[[["})"), 1);
  // A quote inside a comment must not open a string, or the real brackets after it would be
  // missed.
  EXPECT_EQ(JsonNestingDepth("// \" [[[\n{ /* \" [[ */ \"x\": [1] }"), 2);
}

TEST(JsonReadTest, ParseRefusesDeepNestingAndHugeTextBeforeBuilding) {
  std::string error;
  // Nesting of exactly kMaxJsonDepth is still accepted.
  EXPECT_TRUE(ParseJson(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']'), error).has_value());
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(ParseJson(deep, error).has_value());
  EXPECT_NE(error.find("nests 100000 levels"), std::string::npos) << error;
  EXPECT_FALSE(ParseJson(std::string(kMaxDataFileBytes + 1, ' '), error).has_value());
  EXPECT_NE(error.find("bytes"), std::string::npos);
  // 1e400 does not fit a double; it has to be an error and not become infinity.
  EXPECT_FALSE(ParseJson(R"({"absoluteLevelId":1e400})", error).has_value());
  EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
  EXPECT_FALSE(ParseJson("{\n  \"a\": tru }", error).has_value());
  EXPECT_NE(error.find("line 2, column"), std::string::npos) << error;
}

struct BadNumber {
  const char* json;
  const char* message;
};

TEST(JsonReadTest, WrongTypesAndOutOfRangeNumbersKeepTheDefaultAndNameTheField) {
  // 1.5 is not rounded, and true does not count as 1. 3000000000 is a whole number but exceeds the
  // int limit of 2147483647, and the largest unsigned 64-bit value must not wrap to -1.
  const BadNumber cases[] = {
      {R"({"n":"x"})", "expected a whole number"},  {R"({"n":1.5})", "expected a whole number"},
      {R"({"n":1e300})", "expected a whole number"}, {R"({"n":3000000000})", "outside"},
      {R"({"n":-3000000000})", "outside"},          {R"({"n":18446744073709551615})", "from"},
      {R"({"n":null})", "expected a whole number"}, {R"({"n":true})", "expected a whole number"},
  };
  for (const auto& c : cases) {
    // A fresh capture and reader for each case keep the expected counts at one.
    LogCapture log;
    JsonReader reader("pgrs_1.bin");
    // The scope puts its text between the file name and the field name in the message.
    JsonReader::Scope scope(reader, "LevelsCompleted[2]");
    int n = 7;
    EXPECT_FALSE(reader.Read(nlohmann::json::parse(c.json), "n", n)) << c.json;
    EXPECT_EQ(n, 7) << c.json;
    EXPECT_EQ(reader.errorCount(), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("pgrs_1.bin: LevelsCompleted[2].n: "), std::string::npos)
        << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(c.message), std::string::npos) << log.lines()[0].text;
  }
}

TEST(JsonReadTest, FloatsAreFiniteAndBounded) {
  LogCapture log;
  JsonReader reader("Props/Saw.json");
  // 1e39 is a valid double but beyond the float maximum of about 3.4e38. 1e7 would fit a float,
  // yet is refused as a coordinate.
  auto j = nlohmann::json::parse(R"({"big":1e39,"ok":2.5,"v":[1e7,0],"w":{"x":1,"y":2}})");
  float f = 1;
  EXPECT_FALSE(reader.Read(j, "big", f));
  EXPECT_EQ(f, 1);
  EXPECT_TRUE(reader.Read(j, "ok", f));
  EXPECT_EQ(f, 2.5f);
  Vec2 v{3, 4};
  EXPECT_FALSE(reader.Read(j, "v", v));
  // The vector stays whole: the valid y of 0 is not stored when x fails.
  EXPECT_EQ(v, Vec2(3, 4));
  EXPECT_TRUE(reader.Read(j, "w", v));
  EXPECT_EQ(v, Vec2(1, 2));
  EXPECT_EQ(reader.errorCount(), 2);
}

TEST(JsonReadTest, MissingMembersAreAnErrorOnlyWhenRequired) {
  LogCapture log;
  JsonReader reader("SkinsList.json");
  auto j = nlohmann::json::parse(R"({"list":[ "a", 3, "b" ], "notList": 1})");
  std::string s = "keep";
  EXPECT_FALSE(reader.Read(j, "id", s));
  EXPECT_EQ(reader.errorCount(), 0);
  EXPECT_FALSE(reader.Read(j, "id", s, true));
  EXPECT_EQ(reader.errorCount(), 1);
  std::vector<std::string> list;
  // A bad element is logged and skipped, and the read still succeeds with the others in order.
  // That is the second error; the non-array below makes the third.
  EXPECT_TRUE(reader.Read(j, "list", list));
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log.Contains("SkinsList.json: list[1]: expected a string"));
  EXPECT_EQ(reader.Array(j, "notList"), nullptr);
  EXPECT_EQ(reader.errorCount(), 3);
}

TEST(JsonReadTest, AHugeBadValueMakesOneShortMessage) {
  LogCapture log;
  JsonReader reader("Rigs/Humanoid.json");
  int n = 0;
  // 30u << 20 is 31457280 characters. The reader's message must not quote them, and the direct
  // Log::Error() call checks that the log shortens long text by itself.
  reader.Read(nlohmann::json{{"n", std::string(30u << 20, 'A')}}, "n", n);
  Log::Error("unknown type \"" + std::string(30u << 20, 'A') + "\"");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_LT(log.lines()[1].text.size(), 5000u);
  EXPECT_NE(log.lines()[1].text.find("bytes more"), std::string::npos);
}

TEST(JsonReadTest, SaturatingAddStopsAtTheLimits) {
  EXPECT_EQ(SaturatingAdd(2147483647, 1), 2147483647);
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
  // minus sign is applied.
  EXPECT_EQ(SaturatingAdd(-2147483647 - 1, -1), -2147483647 - 1);
  EXPECT_EQ(SaturatingAdd(5, -2), 3);
}

}  // namespace
}  // namespace engine
