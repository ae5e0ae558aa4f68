/*
 * Reads a JSON input script into a time-sorted list of entries, or into one error text.
 * LoadInputScript reads the file and passes its text to ParseInputScript, which runs ReadEntry on
 * each item and then sorts. ReadEntry works from strict to specific: field names, time, the single
 * action, then the value that action needs. The first bad entry ends the parse.
 */
#include "app/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/core/json_read.h"
#include "engine/platform/files.h"

namespace app {
namespace {

using nlohmann::json;
using Action = ScriptEntry::Action;

struct ActionKey {
  const char* name;
  Action action;
};
// ReadEntry finds fields by this table and ActionName looks names up in reverse. A new action
// needs a row here and its own branch in ReadEntry, whose last branch treats the value as a
// screenshot file name.
constexpr ActionKey kActions[] = {{"press", Action::Press},
                                  {"move", Action::Move},
                                  {"release", Action::Release},
                                  {"key", Action::Key},
                                  {"screenshot", Action::Screenshot}};

// Scripts are short lists written by hand or recorded: a few thousand entries at most.
constexpr std::size_t kMaxScriptBytes = 4u << 20;

// Reads one entry; returns what is wrong with it, empty when fine.
std::string ReadEntry(const json& item, ScriptEntry& out) {
  if (!item.is_object()) return "expected an object like {\"t\": 1.0, \"press\": [0, 0]}";
  // Field names are checked first, so a typo such as "pres" is named instead of being reported as
  // a missing action.
  for (const auto& [name, value] : item.items()) {
    bool known = name == "t" || name == "screen";
    for (const ActionKey& a : kActions) known = known || name == a.name;
    if (!known) return fmt::format("unknown field \"{}\"", name);
  }

  std::string why;
  auto t = item.find("t");
  if (t == item.end()) return "missing \"t\"";
  // These limits admit every finite double; the sign is tested apart so that a negative time gets
  // its own message.
  if (!engine::JsonValue::Number(*t, out.t, -DBL_MAX, DBL_MAX, why)) return "\"t\" must be a number of seconds";
  if (out.t < 0.0) return fmt::format("negative time {}", out.t);

  const ActionKey* found = nullptr;
  // The scan goes on after a match to catch a second action: an entry with "press" and "key" fails
  // naming both.
  for (const ActionKey& a : kActions) {
    if (!item.contains(a.name)) continue;
    if (found) return fmt::format("both \"{}\" and \"{}\": one action per entry", found->name, a.name);
    found = &a;
  }
  if (!found) return "no action: expected one of \"press\", \"move\", \"release\", \"key\", \"screenshot\"";
  out.action = found->action;
  const json& value = item.at(found->name);

  bool pointer = out.action == Action::Press || out.action == Action::Move || out.action == Action::Release;
  if (auto screen = item.find("screen"); screen != item.end()) {
    // Presence alone is refused, so even "screen": false is an error on a key entry.
    if (!pointer) return fmt::format("\"screen\" only goes with press, move or release");
    if (!engine::JsonValue::Bool(*screen, out.screen, why)) return "\"screen\" must be true or false";
  }

  if (pointer) {
    // The shape is tested before the conversion so that a wrong shape and an out-of-range number
    // get different messages.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
      return fmt::format("\"{}\" must be a point [x, y] of two numbers", found->name);
    if (!engine::JsonValue::Vector(value, out.point, FLT_MAX, why))
      return fmt::format("\"{}\" is out of range", found->name);
  } else if (out.action == Action::Key) {
    std::string name;
    if (!engine::JsonValue::String(value, name, engine::kMaxStringLength, why))
      return "\"key\" must be a key name such as \"Escape\"";
    auto key = engine::KeyFromName(name);
    if (!key) return fmt::format("unknown key \"{}\"", name);
    out.key = *key;
  } else {
    if (!engine::JsonValue::String(value, out.path, engine::kMaxStringLength, why) || out.path.empty())
      return "\"screenshot\" must be a file name";
  }
  return {};
}

}  // namespace

const char* ActionName(Action action) {
  for (const ActionKey& a : kActions)
    if (a.action == action) return a.name;
  return "?";
}

InputScript ParseInputScript(const std::string& text, const std::string& source) {
  InputScript script;
  std::string error;
  std::optional<json> parsed = engine::ParseJson(text, error);
  if (!parsed) {
    script.error = fmt::format("{}: {}", source, error);
    return script;
  }
  const json& doc = *parsed;
  if (!doc.is_array()) {
    script.error = fmt::format("{}: expected a list of entries", source);
    return script;
  }
  for (size_t i = 0; i < doc.size(); ++i) {
    ScriptEntry entry;
    std::string problem = ReadEntry(doc[i], entry);
    if (!problem.empty()) {
      // i counts from 0 in the script's own order, since sorting comes later.
      script.error = fmt::format("{}: entry {}: {}", source, i, problem);
      // One bad entry drops the good ones before it, so a failed script never holds part of a
      // gesture.
      script.entries.clear();
      return script;
    }
    script.entries.push_back(std::move(entry));
  }
  // A press and a release both at 1.0 must not swap, which std::sort would allow.
  std::stable_sort(script.entries.begin(), script.entries.end(),
                   [](const ScriptEntry& a, const ScriptEntry& b) { return a.t < b.t; });
  return script;
}

InputScript LoadInputScript(const std::string& path) {
  std::string text, error;
  if (!engine::Files::ReadAll(path, text, &error, kMaxScriptBytes)) {
    InputScript script;
    script.error = fmt::format("{}: cannot read the script: {}", path, error);
    return script;
  }
  return ParseInputScript(text, path);
}

}  // namespace app
