/*
 * Maps names to recipes and keeps each clip once it is made. Get fills that cache, Register
 * empties it for its name, and MakeEager simply calls Get ahead of need.
 */
#include "engine/audio/clip_bank.h"

#include "engine/core/log.h"

namespace engine {

ClipBank& ClipBank::Instance() {
  static ClipBank bank;
  return bank;
}

void ClipBank::Register(std::string name, Recipe recipe, bool lazy) {
  Entry& e = recipes_[std::move(name)];
  e.recipe = std::move(recipe);
  e.lazy = lazy;
  e.clip.reset();
}

ClipRef ClipBank::Get(std::string_view name) {
  auto it = recipes_.find(name);
  if (it == recipes_.end()) {
    // emplace reports a fresh entry only for the first miss of a name, which keeps repeated
    // lookups from flooding the log.
    auto [w, fresh] = missingWarned_.emplace(std::string(name), true);
    if (fresh) Log::Warning("Audio clip '{}' was not found", name);
    return nullptr;
  }
  Entry& e = it->second;
  // A recipe that returned null is run again on the next Get, but its error is logged once.
  if (!e.clip && e.recipe) {
    e.clip = e.recipe();
    if (!e.clip && !e.warned) {
      e.warned = true;
      Log::Error("Audio clip '{}' could not be made", name);
    }
  }
  return e.clip;
}

void ClipBank::MakeEager() {
  for (auto& [name, e] : recipes_)
    if (!e.lazy) Get(name);
}

bool ClipBank::IsMade(std::string_view name) const {
  auto it = recipes_.find(name);
  return it != recipes_.end() && it->second.clip != nullptr;
}

std::vector<std::string> ClipBank::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : recipes_) out.push_back(name);
  return out;
}

}  // namespace engine
