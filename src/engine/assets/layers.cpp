#include "engine/assets/layers.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/resources.h"

namespace engine::Layers {
namespace {

std::optional<std::vector<std::string>>& Names() {
  static std::optional<std::vector<std::string>> names;
  return names;
}

const std::vector<std::string>& Current() {
  auto& names = Names();
  if (names) return *names;
  std::vector<std::string> list(kCount);
  list[0] = "Default";
  list[1] = "TransparentFX";
  list[2] = "Ignore Raycast";
  list[4] = "Water";
  list[5] = "UI";
  if (Resources::Exists("physics")) {
    if (auto json = Resources::LoadJson("physics"); json && json->is_object() && json->contains("layers")) {
      const auto& layers = (*json)["layers"];
      if (layers.is_array()) {
        for (size_t i = 0; i < layers.size() && i < static_cast<size_t>(kCount); ++i)
          list[i] = layers[i].is_string() ? layers[i].get<std::string>() : "";
      }
    }
  }
  names = std::move(list);
  return *names;
}

}  // namespace

int NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Current();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string LayerToName(int layer) {
  const auto& names = Current();
  if (layer < 0 || layer >= static_cast<int>(names.size())) return "";
  return names[static_cast<size_t>(layer)];
}

void SetNames(std::vector<std::string> names) {
  names.resize(kCount);
  Names() = std::move(names);
}

void Reset() { Names().reset(); }

}  // namespace engine::Layers
