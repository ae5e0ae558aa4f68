/*
 * Maps sorting layer names to positions in one fixed table. A renderer stores only the index,
 * which the render system compares, so the table's order is the drawing order.
 */
#include "engine/render/renderer.h"

#include <array>

#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace engine {

namespace {
const std::array<std::string, 7> kLayers = {"Background", "Ground",  "Default",   "Props",
                                            "Characters", "Effects", "Foreground"};
}

namespace SortingLayers {
int Count() { return static_cast<int>(kLayers.size()); }
const std::string& Name(int index) {
  // The 2 here and in DefaultIndex is the position of "Default" in the table; reordering the table
  // means changing both.
  if (index < 0 || index >= Count()) return kLayers[2];
  return kLayers[static_cast<size_t>(index)];
}
int IndexOf(const std::string& name) {
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == name) return static_cast<int>(i);
  return -1;
}
int DefaultIndex() { return 2; }
}  // namespace SortingLayers

// The right-hand matrix applies first: local to world, then world to pixels.
void RenderContext::UseLocalSpace(const Transform& t) { painter.SetTransform(worldToPixel * t.LocalToWorld()); }

void Renderer::SetSortingLayer(const std::string& name) {
  int index = SortingLayers::IndexOf(name);
  if (index < 0) {
    Log::Warning("Renderer on \"{}\": unknown sorting layer \"{}\", using \"Default\"",
                 gameObject() ? gameObject()->name() : std::string("?"), name);
    index = SortingLayers::DefaultIndex();
  }
  sortingLayer_ = index;
}

}  // namespace engine
