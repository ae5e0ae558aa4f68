#include "app/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"

namespace app {
namespace {

using nlohmann::json;
using Action = ScriptEntry::Action;

struct ActionKey {
  const char* name;
  Action action;
};
constexpr ActionKey kActions[] = {{"press", Action::Press},
                                  {"move", Action::Move},
                                  {"release", Action::Release},
                                  {"key", Action::Key},
                                  {"screenshot", Action::Screenshot}};

bool IsFiniteNumber(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// Reads one entry; returns what is wrong with it, empty when fine.
std::string ReadEntry(const json& item, ScriptEntry& out) {
  if (!item.is_object()) return "expected an object like {\"t\": 1.0, \"press\": [0, 0]}";
  for (const auto& [name, value] : item.items()) {
    bool known = name == "t" || name == "screen";
    for (const ActionKey& a : kActions) known = known || name == a.name;
    if (!known) return fmt::format("unknown field \"{}\"", name);
  }

  auto t = item.find("t");
  if (t == item.end()) return "missing \"t\"";
  if (!IsFiniteNumber(*t)) return "\"t\" must be a number of seconds";
  out.t = t->get<double>();
  if (out.t < 0.0) return fmt::format("negative time {}", out.t);

  const ActionKey* found = nullptr;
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
    if (!pointer) return fmt::format("\"screen\" only goes with press, move or release");
    if (!screen->is_boolean()) return "\"screen\" must be true or false";
    out.screen = screen->get<bool>();
  }

  if (pointer) {
    if (!value.is_array() || value.size() != 2 || !IsFiniteNumber(value[0]) || !IsFiniteNumber(value[1]))
      return fmt::format("\"{}\" must be a point [x, y] of two numbers", found->name);
    out.point = {value[0].get<float>(), value[1].get<float>()};
    if (!std::isfinite(out.point.x) || !std::isfinite(out.point.y))
      return fmt::format("\"{}\" is out of range", found->name);
  } else if (out.action == Action::Key) {
    if (!value.is_string()) return "\"key\" must be a key name such as \"Escape\"";
    auto key = engine::KeyFromName(value.get<std::string>());
    if (!key) return fmt::format("unknown key \"{}\"", value.get<std::string>());
    out.key = *key;
  } else {
    if (!value.is_string() || value.get<std::string>().empty()) return "\"screenshot\" must be a file name";
    out.path = value.get<std::string>();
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
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    script.error = fmt::format("{}: not valid JSON (at byte {})", source, e.byte);
    return script;
  }
  if (!doc.is_array()) {
    script.error = fmt::format("{}: expected a list of entries", source);
    return script;
  }
  for (size_t i = 0; i < doc.size(); ++i) {
    ScriptEntry entry;
    std::string problem = ReadEntry(doc[i], entry);
    if (!problem.empty()) {
      script.error = fmt::format("{}: entry {}: {}", source, i, problem);
      script.entries.clear();
      return script;
    }
    script.entries.push_back(std::move(entry));
  }
  std::stable_sort(script.entries.begin(), script.entries.end(),
                   [](const ScriptEntry& a, const ScriptEntry& b) { return a.t < b.t; });
  return script;
}

InputScript LoadInputScript(const std::string& path) {
  std::string text, error;
  if (!engine::Files::ReadAll(path, text, &error)) {
    InputScript script;
    script.error = fmt::format("{}: cannot read the script: {}", path, error);
    return script;
  }
  return ParseInputScript(text, path);
}

}  // namespace app
