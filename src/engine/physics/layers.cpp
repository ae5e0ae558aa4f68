#include "engine/physics/layers.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/object/engine.h"

namespace engine {
namespace {

std::string DefaultFilePath() {
  Engine* e = Engine::CurrentOrNull();
  std::string dir = e && !e->config().resourcesDir.empty() ? e->config().resourcesDir : TARVEK_RESOURCES_DIR;
  return dir + "/physics.json";
}

}  // namespace

PhysicsLayers& PhysicsLayers::Get() {
  static PhysicsLayers* table = [] {
    auto* t = new PhysicsLayers();
    t->LoadFile(DefaultFilePath());
    return t;
  }();
  return *table;
}

void PhysicsLayers::ResetToDefaults() {
  for (auto& n : names_) n.clear();
  names_[0] = "Default";
  matrix_.fill(0xffffffffu);
}

void PhysicsLayers::LoadForCurrentEngine() {
  std::string path = DefaultFilePath();
  if (path != loadedPath_) LoadFile(path);
}

bool PhysicsLayers::LoadFile(const std::string& path) {
  loadedPath_ = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ResetToDefaults();
    Log::Error("Physics settings '{}' could not be read; every layer collides with every layer", path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path);
}

bool PhysicsLayers::LoadText(std::string_view json, const std::string& source) {
  ResetToDefaults();
  auto fail = [&](const std::string& why) {
    ResetToDefaults();
    Log::Error("Physics settings '{}' are invalid ({}); every layer collides with every layer", source, why);
    return false;
  };
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  const auto layers = doc.find("layers");
  if (layers == doc.end() || !layers->is_array() || layers->size() > kLayerCount)
    return fail("\"layers\" must be a list of at most 32 names");
  for (size_t i = 0; i < layers->size(); ++i) {
    if (!(*layers)[i].is_string()) return fail("layer " + std::to_string(i) + " is not a name");
    names_[i] = (*layers)[i].get<std::string>();
  }
  // Pairs of layers that pass through each other; "*" stands for every layer.
  const auto ignore = doc.find("ignoreCollisions");
  if (ignore == doc.end()) return true;
  if (!ignore->is_array()) return fail("\"ignoreCollisions\" must be a list of layer pairs");
  for (const auto& pair : *ignore) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
      return fail("\"ignoreCollisions\" entries must be pairs of layer names");
    std::string a = pair[0].get<std::string>(), b = pair[1].get<std::string>();
    int la = a == "*" ? kLayerCount : NameToLayer(a);
    int lb = b == "*" ? kLayerCount : NameToLayer(b);
    if (la < 0) return fail("unknown layer '" + a + "'");
    if (lb < 0) return fail("unknown layer '" + b + "'");
    for (int i = 0; i < kLayerCount; ++i) {
      if (la != kLayerCount && i != la) continue;
      for (int j = 0; j < kLayerCount; ++j) {
        if (lb != kLayerCount && j != lb) continue;
        SetCollides(i, j, false);
      }
    }
  }
  return true;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  static const std::string empty;
  if (layer < 0 || layer >= kLayerCount) return empty;
  return names_[static_cast<size_t>(layer)];
}

bool PhysicsLayers::Collides(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return true;
  return (matrix_[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

void PhysicsLayers::SetCollides(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return;
  uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
  auto& rowA = matrix_[static_cast<size_t>(layerA)];
  auto& rowB = matrix_[static_cast<size_t>(layerB)];
  if (collide) {
    rowA |= bitB;
    rowB |= bitA;
  } else {
    rowA &= ~bitB;
    rowB &= ~bitA;
  }
}

uint32_t PhysicsLayers::CollisionMask(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return 0xffffffffu;
  return matrix_[static_cast<size_t>(layer)];
}

}  // namespace engine
