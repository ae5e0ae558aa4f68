/*
 * Turns the program's arguments into a filled CommandLine or a single error text. The argc/argv
 * overload copies the arguments into strings and hands them to the vector overload, which looks
 * each one up in two tables: switches that set a bool, and options whose reader checks the next
 * argument and stores it. Both tables point into the result's own options, so a match writes
 * straight to its field. The first problem ends the parse while earlier fields keep their new
 * values, so test ok() before using the options.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {
namespace {

// Bounds for --width and --height, both included: 16 and 8192 pass, 15 and 8193 are refused.
constexpr int kMinScreen = 16;
constexpr int kMaxScreen = 8192;

// from_chars stops at the first character it cannot use, so ptr == end is what refuses "12px". A
// number too big for long long gives an error code, not a wrapped value. out can hold an
// out-of-range number after a false result, so callers store it only on success.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty() && out >= lo && out <= hi;
}

// The fixed format leaves exponents unread: "1e3" stops at the "e" and fails ptr == end, while
// "2.5" passes. from_chars also reads "inf" and "nan", which isfinite turns away.
bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
  return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out) && out >= 0.0;
}

}  // namespace

const char* Usage() {
  return "usage: tarvek [--headless] [--data-dir D] [--mode M] [--level N] [--script S.json]\n"
         "              [--seconds T] [--until-outcome] [--trace T.jsonl] [--screenshot P.png]\n"
         "              [--seed K] [--template PATH] [--resources DIR] [--width W --height H] [--help]\n"
         "\n"
         "  --headless        no window: fixed 0.02 s frames, deterministic\n"
         "  --data-dir D      persistent-data folder (default $XDG_DATA_HOME/tarvek or\n"
         "                    ~/.local/share/tarvek)\n"
         "  --mode M          game mode: Standard, Bombs or Kunais\n"
         "  --level N         level number in that mode (1 or more)\n"
         "  --script S.json   replay pointer and key input from a script\n"
         "  --seconds T       quit after T seconds of game time\n"
         "  --until-outcome   quit once the level is won or lost\n"
         "  --trace T.jsonl   write the run trace (logs, scene changes, events, input)\n"
         "  --screenshot P.png  save the last drawn frame at the end of the run\n"
         "  --seed K          random seed (0 to 4294967295)\n"
         "  --template PATH   run one template (a path under the resources folder) in an empty scene\n"
         "  --resources DIR   folder of authored resources\n"
         "  --width W --height H  screen size in pixels (default 540 x 960)\n"
         "  --help            show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& o = result.options;

  // Flags without a value.
  const std::map<std::string, bool*> switches = {
      {"--headless", &o.headless}, {"--until-outcome", &o.untilOutcome}, {"--help", &o.help}, {"-h", &o.help}};
  // Flags with one value: each returns an error text for a bad value, empty when fine.
  using Reader = std::function<std::string(const std::string&)>;
  // field is itself a reference, so the reader it returns refers to the option in result and stays
  // valid after this outer lambda ends.
  auto text = [](std::string& field) {
    return [&field](const std::string& v) -> std::string {
      if (v.empty()) return "an empty value";
      field = v;
      return {};
    };
  };
  auto screen = [](int& field) {
    return [&field](const std::string& v) -> std::string {
      long long n = 0;
      if (!ParseInt(v, kMinScreen, kMaxScreen, n))
        return fmt::format("bad number '{}': expected pixels from {} to {}", v, kMinScreen, kMaxScreen);
      field = static_cast<int>(n);
      return {};
    };
  };
  const std::map<std::string, Reader> valued = {
      {"--data-dir", text(o.dataDir)},
      {"--script", text(o.script)},
      {"--trace", text(o.trace)},
      {"--screenshot", text(o.screenshot)},
      {"--template", text(o.templatePath)},
      {"--resources", text(o.resourcesDir)},
      {"--width", screen(o.width)},
      {"--height", screen(o.height)},
      {"--mode",
       [&o](const std::string& v) -> std::string {
         // The match is exact, case included: "bombs" is refused.
         if (v != "Standard" && v != "Bombs" && v != "Kunais")
           return fmt::format("unknown mode '{}': expected Standard, Bombs or Kunais", v);
         o.mode = v;
         return {};
       }},
      {"--level",
       [&o](const std::string& v) -> std::string {
         long long n = 0;
         // The upper limit keeps the value well inside int for the cast below.
         if (!ParseInt(v, 1, 1000000, n))
           return fmt::format("bad number '{}': expected a level number of 1 or more", v);
         o.level = static_cast<int>(n);
         return {};
       }},
      {"--seconds",
       [&o](const std::string& v) -> std::string {
         double s = 0;
         if (!ParseSeconds(v, s)) return fmt::format("bad number '{}': expected seconds, 0 or more", v);
         o.seconds = s;
         return {};
       }},
      {"--seed",
       [&o](const std::string& v) -> std::string {
         // long long holds the whole uint32_t range, which a signed 32-bit int would not.
         long long n = 0;
         if (!ParseInt(v, 0, 4294967295LL, n))
           return fmt::format("bad number '{}': expected a seed from 0 to 4294967295", v);
         o.seed = static_cast<uint32_t>(n);
         return {};
       }},
  };

  // args[0] is the program name. An empty list skips the loop and returns the defaults.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (auto s = switches.find(arg); s != switches.end()) {
      *s->second = true;
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      // rfind with position 0 is a starts-with test: "-x" is an unknown option, "level1" an
      // unexpected argument.
      result.error = arg.rfind("-", 0) == 0 ? fmt::format("unknown option '{}' (argument {})", arg, i)
                                            : fmt::format("unexpected argument '{}' (argument {})", arg, i);
      return result;
    }
    // "--script --seconds 5" lacks the script, rather than naming it "--seconds".
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
      result.error = fmt::format("missing value for {} (argument {})", arg, i);
      return result;
    }
    // A value with a single dash gets this far, so "--seconds -5" is refused as a bad number, not
    // as a missing value.
    std::string problem = v->second(args[i + 1]);
    if (!problem.empty()) {
      // The position is the value's own: "tarvek --level 0" reports argument 2.
      result.error = fmt::format("{} for {} (argument {})", problem, arg, i + 1);
      return result;
    }
    // Steps over the value, so the loop's own increment lands on the next option. A repeated
    // option overwrites the earlier value.
    ++i;
  }
  return result;
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // A std::string must not be built from a null pointer, so a null entry becomes an empty
  // argument.
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  return ParseCommandLine(args);
}

}  // namespace app
