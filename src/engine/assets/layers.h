#pragma once
// Layer names in templates ("layer": "Ground"). The physics module owns the layer table; it
// installs its lookup here when its components are registered, so templates need no physics.
#include <functional>
#include <string_view>

namespace engine::TemplateLayers {

constexpr int kCount = 32;

// The layer number of a name, or -1 (always -1 until a lookup is installed).
int NameToLayer(std::string_view name);
void SetLookup(std::function<int(std::string_view)> lookup);

}  // namespace engine::TemplateLayers
