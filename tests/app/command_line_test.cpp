/*
 * Checks how program arguments become options, or an error text that says what was wrong and
 * where. The helper puts a program name in front of the arguments, so "argument 1" in an error is
 * the first one a test writes. The tests cover the defaults, a long command line that sets many
 * options at once, and a table of rejected input.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

app::ParseResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "tarvek");
  return app::ParseCommandLine(args);
}

TEST(CommandLine, DefaultsRunTheWindow) {
  app::ParseResult r = Parse({});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_FALSE(r.options.headless);
  EXPECT_EQ(r.options.width, 540);
  EXPECT_EQ(r.options.height, 960);
  // Seconds and seed are optional values, so "not given" stays distinct from a given 0.
  EXPECT_FALSE(r.options.seconds.has_value());
  EXPECT_FALSE(r.options.seed.has_value());
}

TEST(CommandLine, EveryOptionIsStored) {
  // The flags --headless and --until-outcome take no value, so the item after each is read as the
  // next option and not swallowed.
  app::ParseResult r = Parse({"--headless",
                              "--data-dir",
                              "/tmp/d",
                              "--mode",
                              "Kunais",
                              "--level",
                              "4",
                              "--script",
                              "s.json",
                              "--seconds",
                              "2.5",
                              "--until-outcome",
                              "--trace",
                              "t.jsonl",
                              "--screenshot",
                              "p.png",
                              "--seed",
                              "4294967295",
                              "--template",
                              "Sandbox/PhysicsSandbox",
                              "--resources",
                              "/r",
                              "--width",
                              "720",
                              "--height",
                              "1280"});
  ASSERT_TRUE(r.ok()) << r.error;
  const app::CommandLine& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.mode, "Kunais");
  EXPECT_EQ(o.level, 4);
  EXPECT_EQ(o.script, "s.json");
  // If nothing was stored, this compares -1 and fails plainly; the parser refuses negative
  // seconds, so -1 cannot be a parsed value.
  EXPECT_DOUBLE_EQ(o.seconds.value_or(-1), 2.5);
  EXPECT_TRUE(o.untilOutcome);
  EXPECT_EQ(o.trace, "t.jsonl");
  EXPECT_EQ(o.screenshot, "p.png");
  // This is 2^32 - 1, the largest seed accepted; one more is refused in the error table.
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.templatePath, "Sandbox/PhysicsSandbox");
  EXPECT_EQ(o.resourcesDir, "/r");
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_FALSE(o.help);
  EXPECT_TRUE(Parse({"--help"}).options.help);
}

TEST(CommandLine, ErrorsSayWhatAndWhere) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A missing value is reported at the option's position, a bad value at its own: "abc" is
  // argument 3. After --script, "--seconds" is not accepted as a value, while "-1" after --seconds
  // is taken and then fails as a number. Numbers must be used up whole, so "2s" and level "1.5"
  // fail, and mode names must match in case.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (argument 1)"},
      {{"--headless", "extra"}, "unexpected argument 'extra' (argument 2)"},
      {{"--seconds"}, "missing value for --seconds (argument 1)"},
      {{"--script", "--seconds", "5"}, "missing value for --script (argument 1)"},
      {{"--headless", "--seconds", "abc"}, "bad number 'abc': expected seconds, 0 or more for --seconds (argument 3)"},
      {{"--seconds", "-1"}, "bad number '-1'"},
      {{"--seconds", "nan"}, "bad number 'nan'"},
      {{"--seconds", "2s"}, "bad number '2s'"},
      {{"--seed", "-1"}, "bad number '-1': expected a seed from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "bad number '4294967296'"},
      {{"--seed", "0x10"}, "bad number '0x10'"},
      {{"--level", "0"}, "bad number '0': expected a level number of 1 or more"},
      {{"--level", "1.5"}, "bad number '1.5'"},
      {{"--mode", "Arcade"}, "unknown mode 'Arcade': expected Standard, Bombs or Kunais"},
      {{"--mode", "standard"}, "unknown mode 'standard'"},
      {{"--width", "0"}, "bad number '0': expected pixels from 16 to 8192 for --width"},
      {{"--height", "99999"}, "for --height (argument 2)"},
      {{"--trace", ""}, "an empty value for --trace (argument 2)"},
  };
  for (const Case& c : cases) {
    app::ParseResult r = Parse(c.args);
    // The wanted text only has to occur somewhere in the message, which lets rows leave out the
    // ending or, as for --height, the beginning.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error << "\nwanted: " << c.error;
  }
}

}  // namespace
