/*
 * Turns a JSON list of layer names and ignored pairs into one 32-bit row per layer, and answers
 * name and collision lookups from it. Loading goes from LoadFile to LoadText, which resets the
 * table, fills the names and only then resolves the pairs, since pairs are looked up by name. Bit
 * j of row i tells whether layers i and j collide; SetCollides writes both rows, so the matrix
 * stays symmetric.
 */
#include "engine/physics/layers.h"

#include <fstream>
#include <sstream>

#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"

namespace engine {
namespace {

// The running engine's folder comes first; the built-in directory serves when there is no engine
// or its setting is empty.
std::string DefaultFilePath() {
  Engine* e = Engine::CurrentOrNull();
  std::string dir = e && !e->config().resourcesDir.empty() ? e->config().resourcesDir : TARVEK_RESOURCES_DIR;
  return dir + "/physics.json";
}

}  // namespace

// The table is built once and never deleted, so references to it stay valid even while other
// static objects are destroyed at exit.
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
  // Recorded before the open, so LoadForCurrentEngine does not retry a path that has already
  // failed.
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
  JsonReader reader(source, LogLevel::Error);
  auto fail = [&](const std::string& why) {
    ResetToDefaults();
    Log::Error("Physics settings '{}' are invalid ({}); every layer collides with every layer", source, why);
    return false;
  };
  std::string error;
  std::optional<nlohmann::json> doc = ParseJson(json, error);
  if (!doc) return fail(error);
  if (!doc->is_object()) return fail("not a JSON object");
  const nlohmann::json* layers = reader.Array(*doc, "layers", true, kLayerCount);
  if (!layers) return fail("\"layers\" must be a list of at most 32 names");
  // A bad name leaves its layer unnamed; the other layers keep theirs.
  for (size_t i = 0; i < layers->size(); ++i) {
    std::string why;
    if (!JsonValue::String((*layers)[i], names_[i], kMaxStringLength, why))
      reader.Error(fmt::format("layers[{}]", i), why);
  }
  // Pairs of layers that pass through each other; "*" stands for every layer. A bad pair is
  // reported and left out.
  const nlohmann::json* ignore = reader.Array(*doc, "ignoreCollisions");
  for (size_t p = 0; ignore && p < ignore->size(); ++p) {
    const nlohmann::json& pair = (*ignore)[p];
    std::string field = fmt::format("ignoreCollisions[{}]", p);
    std::string a, b, why;
    if (!pair.is_array() || pair.size() != 2 || !JsonValue::String(pair[0], a, kMaxStringLength, why) ||
        !JsonValue::String(pair[1], b, kMaxStringLength, why)) {
      reader.Error(field, "expected a pair of layer names");
      continue;
    }
    // kLayerCount is one past the last layer, so it can stand for "*" without clashing with a real
    // layer or with the -1 of an unknown name.
    int la = a == "*" ? kLayerCount : NameToLayer(a);
    int lb = b == "*" ? kLayerCount : NameToLayer(b);
    if (la < 0 || lb < 0) {
      reader.Error(field, fmt::format("unknown layer '{}'", la < 0 ? a : b));
      continue;
    }
    IgnorePair(la, lb);
  }
  return reader.clean();
}

// With la = 32 and lb = 5, row i loses bit 5 for all 32 values of i, and row 5 ends up zero
// through the mirrored write.
void PhysicsLayers::IgnorePair(int la, int lb) {
  for (int i = 0; i < kLayerCount; ++i) {
    if (la != kLayerCount && i != la) continue;
    for (int j = 0; j < kLayerCount; ++j) {
      if (lb != kLayerCount && j != lb) continue;
      SetCollides(i, j, false);
    }
  }
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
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

// Clearing layers 3 and 5 removes 0x20 from row 3 and 0x08 from row 5. The unsigned 1u keeps the
// shift for layer 31 well defined.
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
