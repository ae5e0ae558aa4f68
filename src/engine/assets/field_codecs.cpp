// Reading authored JSON values into fields, and text into operation arguments.
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/component_registration.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/core/color_text.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace engine::detail {

// Every check below is the shared one of JsonValue: one set of type and range rules for all data.
bool ReadBool(const nlohmann::json& v, bool& out, FieldReader& r) {
  std::string why;
  if (JsonValue::Bool(v, out, why)) return true;
  r.Error(why);
  return false;
}

// The caller picks the range, so a later narrowing cast can't lose digits: ReadEnum passes the
// limits of int before it casts to int.
bool ReadInteger(const nlohmann::json& v, long long& out, long long min, long long max, FieldReader& r) {
  std::string why;
  if (JsonValue::Int(v, out, min, max, why)) return true;
  r.Error(why);
  return false;
}

bool ReadNumber(const nlohmann::json& v, double& out, FieldReader& r) {
  std::string why;
  if (JsonValue::Number(v, out, -kMaxMagnitude, kMaxMagnitude, why)) return true;
  r.Error(why);
  return false;
}

bool ReadString(const nlohmann::json& v, std::string& out, FieldReader& r) {
  std::string why;
  if (JsonValue::String(v, out, kMaxStringLength, why)) return true;
  r.Error(why);
  return false;
}

bool ReadVec2(const nlohmann::json& v, Vec2& out, FieldReader& r) {
  std::string why;
  if (JsonValue::Vector(v, out, kMaxMagnitude, why)) return true;
  r.Error(why);
  return false;
}

// Only a complete colour is written to out. A string that is no hex colour and an array of the
// wrong length both fall through to the one error at the end.
bool ReadColor(const nlohmann::json& v, Color& out, FieldReader& r) {
  if (v.is_string()) {
    if (auto c = ParseHexColor(v.get_ref<const std::string&>())) {
      out = *c;
      return true;
    }
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1, so three channels give an opaque colour: [1, 0.5, 0] becomes {1, 0.5, 0,
    // 1}.
    double c[4] = {1, 1, 1, 1};
    bool ok = true;
    for (size_t i = 0; i < v.size() && ok; ++i) {
      // A channel that is no number leaves the loop for the general format error. A number out of
      // range, as in [2, 0, 0], gets its own message and returns at once, so one bad colour logs
      // one error.
      if (!v[i].is_number()) {
        ok = false;
      } else if (std::string why; !JsonValue::Number(v[i], c[i], 0.0, 1.0, why)) {
        r.Error("colour channels go from 0 to 1");
        return false;
      }
    }
    if (ok) {
      out = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), static_cast<float>(c[3])};
      return true;
    }
  }
  r.Error("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
  return false;
}

// Accepts a registered name or a plain number. A number only has to fit an int; it is not compared
// with the registered values.
bool ReadEnum(const nlohmann::json& v, const EnumInfo* info, int& out, FieldReader& r) {
  if (!info) {
    r.Error("this field's enum type has no registration");
    return false;
  }
  if (v.is_number()) {
    long long value = 0;
    if (!ReadInteger(v, value, INT_MIN, INT_MAX, r)) return false;
    out = static_cast<int>(value);
    return true;
  }
  if (v.is_string()) {
    if (const int* value = info->Find(v.get<std::string>())) {
      out = *value;
      return true;
    }
    // The error lists the registered names, so the author can pick one without opening the source.
    std::string names;
    for (const auto& [n, value] : info->values) names += (names.empty() ? "" : ", ") + n;
    r.Error("unknown " + info->name + " value '" + v.get<std::string>() + "' (one of: " + names + ")");
    return false;
  }
  r.Error("expected a " + info->name + " name or number");
  return false;
}

// Keys that are absent leave their fields as they were, and an error in one key does not stop the
// keys after it.
void ReadRecord(const nlohmann::json& v, void* record, const RecordType& type, FieldReader& r) {
  if (!v.is_object()) {
    r.Error("expected an object (" + type.name + ")");
    return;
  }
  for (const auto& [key, value] : v.items()) {
    // Pushed before the lookup, so an unknown field is reported under its own key too. Both
    // branches reach the Pop below; a return between the two would leave the key on the reader.
    r.Push("." + key);
    if (const FieldInfo* field = type.FindField(key)) {
      field->read(record, value, r);
    } else {
      r.Error("unknown field of " + type.name);
    }
    r.Pop();
  }
}

namespace {
// A copy of the chain as it is now: the running chain shrinks again when the build ends, but the
// reference must keep what it saw.
std::shared_ptr<const std::vector<std::string>> BuildOrigin() {
  return std::make_shared<const std::vector<std::string>>(Templates::BuildChain());
}
}  // namespace

// Null and "" both clear the reference and count as success. A path is only checked for existence
// here; its JSON is loaded when the reference is instantiated.
bool ReadTemplateRef(const nlohmann::json& v, TemplateRef& out, FieldReader& r) {
  if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
    out = {};
    return true;
  }
  // The object is copied, so the reference stays usable after the JSON it was read from is gone.
  if (v.is_object()) {
    out = {"", std::make_shared<const nlohmann::json>(v), BuildOrigin()};
    return true;
  }
  if (!v.is_string()) {
    r.Error("expected a template path or an inline object");
    return false;
  }
  const std::string path = v.get<std::string>();
  // Exists would refuse such a path as well; testing it first gives the author the real reason
  // instead of "couldn't be found".
  if (!Resources::IsSafePath(path)) {
    r.Error("template path '" + path + "' leaves the resources folder");
    return false;
  }
  if (!Resources::Exists(path)) {
    r.Error("template '" + path + "' couldn't be found");
    return false;
  }
  out = {path, nullptr, BuildOrigin()};
  return true;
}

bool ReadAssetReference(const nlohmann::json& v, AssetReference& out, FieldReader& r) {
  if (v.is_null()) {
    out = {};
    return true;
  }
  if (!v.is_string()) {
    r.Error("expected a resource path");
    return false;
  }
  const std::string path = v.get<std::string>();
  // An empty path means no asset and is accepted without a lookup.
  if (!path.empty() && !Resources::Exists(path)) {
    r.Error("resource '" + path + "' couldn't be found");
    return false;
  }
  out.path = path;
  return true;
}

// The text is stored unresolved and no object is looked for here, so a wrong path passes this
// step.
bool ReadReferencePath(const nlohmann::json& v, std::string& out, FieldReader& r) {
  if (v.is_null()) {
    out.clear();
    return true;
  }
  if (!v.is_string()) {
    r.Error("expected a path to an object (\".\", \"Child\", \"../Sibling\")");
    return false;
  }
  out = v.get<std::string>();
  return true;
}

GameObject* ResolvePath(GameObject* from, std::string_view path) {
  if (!from) return nullptr;
  Transform* t = from->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

bool TextToBool(std::string_view text, bool& out) {
  std::string lower;
  // tolower is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") {
    out = true;
    return true;
  }
  if (lower == "false") {
    out = false;
    return true;
  }
  return false;
}

// The whole text must be one number: "12px" stops at the 'p' and is refused, and so is " 5", since
// from_chars skips no leading space.
bool TextToDouble(std::string_view text, double& out) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  // Typed numbers meet the same bounds as authored ones ("inf", "1e39" are refused).
  std::string why;
  return JsonValue::Number(nlohmann::json(value), out, -kMaxMagnitude, kMaxMagnitude, why);
}

bool TextToJson(std::string_view text, nlohmann::json& out) {
  // The false turns exceptions off: malformed text gives a discarded value, which is also what out
  // holds after a failure.
  out = nlohmann::json::parse(text, nullptr, false);
  return !out.is_discarded();
}

// Falls back to a general word when the type has no registration at the time of the call, so a
// message can still be put together.
std::string EnumKind(std::type_index type) {
  const EnumInfo* info = ComponentRegistry::Instance().FindEnum(type);
  return info ? info->name : "enum";
}

std::string RecordKind(std::type_index type) {
  const RecordType* record = ComponentRegistry::Instance().FindRecord(type);
  return record ? record->name : "record";
}

std::string ComponentKind(std::type_index type) {
  const ComponentType* t = ComponentRegistry::Instance().Find(type);
  return t ? t->name : "component";
}

void ReportBadDefault(const std::string& operation, const std::string& param) {
  Log::Error("Operation '{}': the default value of '{}' is not of the parameter's type; it has no default", operation,
             param);
}

}  // namespace engine::detail
