/*
 * Turns untrusted-size text into a JSON tree and then into checked C++ values, in three layers.
 * ParseJson measures the text and its nesting before the library sees it, and turns the library's
 * exceptions into an error string. The JsonValue functions test one value and explain a refusal in
 * `why`. JsonReader looks a member up, passes it to those functions and reports a refusal under
 * the path its live Scope objects have built, counting each report.
 */
#include "engine/core/json_read.h"

#include <cmath>

namespace engine {

// A single pass that tracks only brackets, strings and comments, so malformed text still gets a
// depth and syntax errors are left to the parser. For example {"a": [1, {"b": "[["}]} gives 3,
// because the brackets inside the string don't count.
int JsonNestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      // A backslash skips the character after it as well, so an escaped quote doesn't end the
      // string early and expose its contents to the bracket count.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      std::size_t end = text.find("*/", i + 2);
      // Leaves i on the closing '/', which the loop's ++i then steps over. An unterminated comment
      // ends the scan.
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The depth > 0 test on this branch keeps stray closing brackets from driving the count
      // negative and hiding later nesting: "]][[" still gives 2.
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, bool allowComments) {
  if (text.size() > kMaxDataFileBytes) {
    error = fmt::format("it is {} bytes long, more than the {} bytes a data file may have", text.size(),
                        kMaxDataFileBytes);
    return std::nullopt;
  }
  if (int depth = JsonNestingDepth(text); depth > kMaxJsonDepth) {
    error = fmt::format("it nests {} levels deep, more than the {} allowed", depth, kMaxJsonDepth);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, allowComments);
  } catch (const nlohmann::json::parse_error& e) {
    // The library counts bytes from 1, so the offset is one less; the test keeps a zero from
    // wrapping round to a huge unsigned value. The loop below counts columns in bytes, so a
    // multi-byte character advances the column by more than one.
    std::size_t byte = e.byte > 0 ? e.byte - 1 : 0;
    int line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    error = fmt::format("not valid JSON at line {}, column {}: {}", line, column, e.what());
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // A number past the range of a double ("1e400") is well-formed JSON the library refuses.
    error = fmt::format("not readable JSON: {}", e.what());
    return std::nullopt;
  }
}

namespace JsonValue {

bool Bool(const nlohmann::json& v, bool& out, std::string& why) {
  if (!v.is_boolean()) {
    why = "expected true or false";
    return false;
  }
  out = v.get<bool>();
  return true;
}

bool Int(const nlohmann::json& v, long long& out, long long min, long long max, std::string& why) {
  long long value = 0;
  // The unsigned case must come first, because is_number_integer is also true for unsigned values.
  // Anything above LLONG_MAX has to be refused before the cast, which would otherwise turn it
  // negative.
  if (v.is_number_unsigned()) {
    auto u = v.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(LLONG_MAX)) {
      why = fmt::format("expected a whole number from {} to {}", min, max);
      return false;
    }
    value = static_cast<long long>(u);
  } else if (v.is_number_integer()) {
    value = v.get<long long>();
  } else if (v.is_number_float()) {
    // Whole numbers written with a fraction part ("3.0") are accepted; 9e15 keeps them exact.
    double d = v.get<double>();
    // Refuses 3.5 but accepts 3.0. The limit lies just under 2^53 (about 9.007e15), beyond which a
    // double can't hold each whole number.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) >= 9.0e15) {
      why = "expected a whole number";
      return false;
    }
    value = static_cast<long long>(d);
  } else {
    why = "expected a whole number";
    return false;
  }
  if (value < min || value > max) {
    why = fmt::format("{} is outside {} to {}", value, min, max);
    return false;
  }
  out = value;
  return true;
}

bool Number(const nlohmann::json& v, double& out, double min, double max, std::string& why) {
  if (!v.is_number()) {
    why = "expected a number";
    return false;
  }
  double d = v.get<double>();
  // NaN compares false with both bounds, so the range tests alone would let it through.
  if (!std::isfinite(d) || d < min || d > max) {
    why = fmt::format("{} is outside {} to {}", d, min, max);
    return false;
  }
  out = d;
  return true;
}

bool String(const nlohmann::json& v, std::string& out, std::size_t maxLength, std::string& why) {
  if (!v.is_string()) {
    why = "expected a string";
    return false;
  }
  const auto& s = v.get_ref<const std::string&>();
  if (s.size() > maxLength) {
    why = fmt::format("the text is {} bytes long, more than {}", s.size(), maxLength);
    return false;
  }
  out = s;
  return true;
}

bool Vector(const nlohmann::json& v, Vec2& out, double maxMagnitude, std::string& why) {
  const nlohmann::json* x = nullptr;
  const nlohmann::json* y = nullptr;
  // Two spellings are accepted: [x, y], or an object holding exactly x and y. A third element or
  // an extra member leaves both pointers null and the value is refused.
  if (v.is_array() && v.size() == 2) {
    x = &v[0];
    y = &v[1];
  } else if (v.is_object() && v.size() == 2 && v.contains("x") && v.contains("y")) {
    x = &v["x"];
    y = &v["y"];
  }
  double a = 0, b = 0;
  if (!x || !Number(*x, a, -maxMagnitude, maxMagnitude, why) || !Number(*y, b, -maxMagnitude, maxMagnitude, why)) {
    // A null x means neither spelling matched, so the general message is used; otherwise Number
    // has already explained which bound or type failed. Since `out` is assigned only after both
    // parts pass, a bad y can't leave a half-updated vector.
    why = x ? why : "expected a vector [x, y]";
    return false;
  }
  out = {static_cast<float>(a), static_cast<float>(b)};
  return true;
}

}  // namespace JsonValue

JsonReader::JsonReader(std::string file, LogLevel level) : file_(std::move(file)), level_(level) {}

// The segment stays on the reader's path until this object is destroyed, so the reader must
// outlive it and scopes must end in the reverse of the order they began, as nested local variables
// do.
JsonReader::Scope::Scope(JsonReader& reader, std::string segment) : reader_(reader) {
  reader_.path_.push_back(std::move(segment));
}
JsonReader::Scope::~Scope() { reader_.path_.pop_back(); }

std::string JsonReader::Where(std::string_view field) const {
  std::string where = file_ + ":";
  std::string path;
  // Segments that start with '[' attach without a dot: "skins", "[3]" and the field "name" give
  // "skins[3].name". With no path and no field, the result is the bare file name without a colon.
  for (const auto& p : path_) path += (path.empty() || p.front() == '[' ? "" : ".") + p;
  if (!field.empty()) path += (path.empty() ? "" : ".") + std::string(field);
  return path.empty() ? file_ : where + " " + path;
}

void JsonReader::Error(std::string_view field, std::string_view message) {
  // The count rises whatever the log level, so clean() turns false even when problems are reported
  // as warnings.
  ++errors_;
  Log::Write(level_, Where(field) + ": " + std::string(message));
}

// The returned pointer refers into `object`, so it is usable only while that tree lives and isn't
// modified. A non-object gives null without a report, even when the member is required; IsObject
// is the call that reports that case.
const nlohmann::json* JsonReader::Member(const nlohmann::json& object, std::string_view key, bool required) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Error(key, "is missing");
    return nullptr;
  }
  return &*it;
}

bool JsonReader::IsObject(const nlohmann::json& value) {
  if (value.is_object()) return true;
  Error("", "expected an object");
  return false;
}

bool JsonReader::Read(const nlohmann::json& object, std::string_view key, bool& out, bool required) {
  const nlohmann::json* v = Member(object, key, required);
  std::string why;
  if (v && !JsonValue::Bool(*v, out, why)) Error(key, why);
  // `why` stays empty unless the check refused the value, so this is true exactly when the member
  // was found and stored.
  return v && why.empty();
}

bool JsonReader::Read(const nlohmann::json& object, std::string_view key, int& out, int min, int max,
                      bool required) {
  const nlohmann::json* v = Member(object, key, required);
  if (!v) return false;
  long long value = 0;
  std::string why;
  // Reading into a long long lets a value too large for int be reported instead of wrapping. The
  // bounds are ints, so the cast below can't lose anything.
  if (!JsonValue::Int(*v, value, min, max, why)) {
    Error(key, why);
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

bool JsonReader::Read(const nlohmann::json& object, std::string_view key, float& out, double min, double max,
                      bool required) {
  const nlohmann::json* v = Member(object, key, required);
  if (!v) return false;
  double value = 0;
  std::string why;
  // The range is tested at double precision, before the value is rounded to the nearest float.
  if (!JsonValue::Number(*v, value, min, max, why)) {
    Error(key, why);
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

bool JsonReader::Read(const nlohmann::json& object, std::string_view key, std::string& out, bool required) {
  const nlohmann::json* v = Member(object, key, required);
  std::string why;
  if (v && !JsonValue::String(*v, out, kMaxStringLength, why)) Error(key, why);
  return v && why.empty();
}

bool JsonReader::Read(const nlohmann::json& object, std::string_view key, Vec2& out, bool required) {
  const nlohmann::json* v = Member(object, key, required);
  std::string why;
  if (v && !JsonValue::Vector(*v, out, kMaxMagnitude, why)) Error(key, why);
  return v && why.empty();
}

bool JsonReader::Read(const nlohmann::json& object, std::string_view key, std::vector<std::string>& out,
                      bool required) {
  const nlohmann::json* list = Array(object, key, required);
  if (!list) return false;
  std::vector<std::string> items;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string item, why;
    // A bad item costs only itself: ["a", 5, "b"] stores "a" and "b" and reports index 1, the
    // position in the source list. The old contents of `out` are replaced even if no item was
    // good.
    if (JsonValue::String((*list)[i], item, kMaxStringLength, why)) {
      items.push_back(std::move(item));
    } else {
      Error(fmt::format("{}[{}]", key, i), why);
    }
  }
  out = std::move(items);
  return true;
}

const nlohmann::json* JsonReader::Object(const nlohmann::json& object, std::string_view key, bool required) {
  const nlohmann::json* v = Member(object, key, required);
  if (v && !v->is_object()) {
    Error(key, "expected an object");
    return nullptr;
  }
  return v;
}

// Wrong kind and excess length both give null, so a caller can loop over a non-null result without
// further checks on either.
const nlohmann::json* JsonReader::Array(const nlohmann::json& object, std::string_view key, bool required,
                                        std::size_t maxItems) {
  const nlohmann::json* v = Member(object, key, required);
  if (v && !v->is_array()) {
    Error(key, "expected a list");
    return nullptr;
  }
  if (v && v->size() > maxItems) {
    Error(key, fmt::format("the list has {} entries, more than {}", v->size(), maxItems));
    return nullptr;
  }
  return v;
}

}  // namespace engine
