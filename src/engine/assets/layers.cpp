/*
 * Keeps one replaceable name-to-number function for the whole program; SetLookup swaps it and
 * NameToLayer asks it.
 */
#include "engine/assets/layers.h"

#include <utility>

namespace engine::TemplateLayers {
namespace {
// Created on first use, so it is ready whatever the static initialisation order.
std::function<int(std::string_view)>& Lookup() {
  static std::function<int(std::string_view)> lookup;
  return lookup;
}
}  // namespace

int NameToLayer(std::string_view name) { return Lookup() ? Lookup()(name) : -1; }

void SetLookup(std::function<int(std::string_view)> lookup) { Lookup() = std::move(lookup); }

}  // namespace engine::TemplateLayers
