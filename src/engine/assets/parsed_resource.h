#pragma once
// Data parsed once from a JSON resource and shared by everything that uses it (rig descriptions,
// atlases, animation clips and controllers). T provides
//   static std::shared_ptr<const T> FromJson(const std::string& name, const nlohmann::json&, std::string& error);
// Include from .cpp files only: it brings in the JSON library.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {

// `folder` + `name` is the resource path ("Rigs/" + "Humanoid"); `what` names the kind of data in
// the error logged when it does not parse. The same path under another resources folder (tests
// use their own) is another entry. Null when missing (the loader has said why) or bad.
template <class T>
std::shared_ptr<const T> LoadParsed(const std::string& folder, const std::string& name, const char* what) {
  static std::map<std::string, std::shared_ptr<const T>> cache;
  const std::string relative = folder + name;
  const std::string key = Resources::RootDir() + "|" + relative;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto j = Resources::LoadJson(relative);
  if (!j) return nullptr;
  std::string error;
  std::shared_ptr<const T> parsed = T::FromJson(name, *j, error);
  if (!parsed) {
    Log::Error("{} '{}': {}", what, name, error);
    return nullptr;
  }
  cache[key] = parsed;
  return parsed;
}

}  // namespace engine
