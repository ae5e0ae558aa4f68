#pragma once
// The one way to pull values out of JSON, for authored data and stored records alike. Text is
// parsed only after its size and nesting depth are checked (the JSON library copies and frees
// trees recursively), and each value read is checked for its type and range: numbers are finite
// and of sane size, integers fit their type, strings and lists have a bounded length. A bad value
// is reported with the file, the object path and the field; the caller's variable keeps what it
// held (its default, or the good part of a record) and reading goes on.
// Include from .cpp files only: it brings in the JSON library.
#include <climits>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

// Limits on everything the game reads. Authored files nest fewer than 15 levels deep and stay
// well under a megabyte; world coordinates, sizes and speeds stay within a few thousand units.
inline constexpr int kMaxJsonDepth = 128;
inline constexpr std::size_t kMaxDataFileBytes = 32u << 20;
inline constexpr double kMaxMagnitude = 1.0e6;
inline constexpr std::size_t kMaxStringLength = 1u << 20;
inline constexpr std::size_t kMaxListLength = 1u << 20;

// The deepest nesting of objects and arrays in the text (strings skipped), without parsing it.
int JsonNestingDepth(std::string_view text);

// Parses JSON text once it is known to be no larger than kMaxDataFileBytes and no deeper than
// kMaxJsonDepth. On failure `error` says why, with the line and column of a syntax error.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, bool allowComments = false);

// The checks on one value, shared by every reader (templates' field codecs use them too). Each
// returns false with `why` set when the value does not fit; `out` is then untouched.
namespace JsonValue {
bool Bool(const nlohmann::json& v, bool& out, std::string& why);
bool Int(const nlohmann::json& v, long long& out, long long min, long long max, std::string& why);
bool Number(const nlohmann::json& v, double& out, double min, double max, std::string& why);
bool String(const nlohmann::json& v, std::string& out, std::size_t maxLength, std::string& why);
bool Vector(const nlohmann::json& v, Vec2& out, double maxMagnitude, std::string& why);
}  // namespace JsonValue

// Reads the members of one file's JSON, reporting each bad value at the given log level as
// "<file>: <path>.<field>: <what is wrong>". Missing members are no error unless required.
class JsonReader {
 public:
  explicit JsonReader(std::string file, LogLevel level = LogLevel::Warning);

  // Every read below returns true when it stored a value in `out`.
  bool Read(const nlohmann::json& object, std::string_view key, bool& out, bool required = false);
  bool Read(const nlohmann::json& object, std::string_view key, int& out, int min = INT_MIN, int max = INT_MAX,
            bool required = false);
  bool Read(const nlohmann::json& object, std::string_view key, float& out, double min = -kMaxMagnitude,
            double max = kMaxMagnitude, bool required = false);
  bool Read(const nlohmann::json& object, std::string_view key, std::string& out, bool required = false);
  bool Read(const nlohmann::json& object, std::string_view key, Vec2& out, bool required = false);
  // A list of strings; a bad item is reported and skipped.
  bool Read(const nlohmann::json& object, std::string_view key, std::vector<std::string>& out,
            bool required = false);

  // A member that must be an object or an array (null when missing or of the wrong kind; only
  // the wrong kind, or a missing required member, is reported). Arrays longer than `maxItems`
  // are refused.
  const nlohmann::json* Object(const nlohmann::json& object, std::string_view key, bool required = false);
  const nlohmann::json* Array(const nlohmann::json& object, std::string_view key, bool required = false,
                              std::size_t maxItems = kMaxListLength);

  // Checks that `value` itself is an object, reporting it otherwise.
  bool IsObject(const nlohmann::json& value);

  // Path segments for nested values: `JsonReader::Scope s(reader, "skins[3]")`.
  class Scope {
   public:
    Scope(JsonReader& reader, std::string segment);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    JsonReader& reader_;
  };

  // Reports a problem with `field` (empty: the current object itself).
  void Error(std::string_view field, std::string_view message);
  // "<file>: <path>.<field>"
  std::string Where(std::string_view field) const;

  const std::string& file() const { return file_; }
  int errorCount() const { return errors_; }
  bool clean() const { return errors_ == 0; }

 private:
  const nlohmann::json* Member(const nlohmann::json& object, std::string_view key, bool required);

  std::string file_;
  LogLevel level_;
  std::vector<std::string> path_;
  int errors_ = 0;
};

}  // namespace engine
