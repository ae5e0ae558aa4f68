#pragma once
// The 32 named object layers. Names come from the "layers" list of resources/physics.json
// (index = layer number) when that file has one, else the engine's built-in names.
#include <string>
#include <string_view>
#include <vector>

namespace engine::Layers {

constexpr int kCount = 32;

// The layer number of a name, or -1.
int NameToLayer(std::string_view name);
// The name of a layer, or "" when it has none.
std::string LayerToName(int layer);
// Replaces the names (index = layer); used by the physics settings and by tests.
void SetNames(std::vector<std::string> names);
// Forgets the names so they are read again from the resources.
void Reset();

}  // namespace engine::Layers
