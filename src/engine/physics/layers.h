#pragma once
// The 32 named physics layers and which pairs of layers collide, read from "physics.json" in the
// resources folder. Without a readable file every layer keeps its number and everything collides.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

constexpr int kLayerCount = 32;
constexpr int kAllLayers = -1;  // every bit set
constexpr int kIgnoreRaycastLayer = 2;
// Queries skip the "IgnoreRaycast" layer unless asked for it.
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

class PhysicsLayers {
 public:
  // The table in use; the first call reads the resources folder's "physics.json".
  static PhysicsLayers& Get();

  // Replaces the table from a file. On a missing file, or one that is not a table of layers,
  // logs an error naming the file, falls back to everything-collides and returns false. A bad
  // layer name or pair is reported with its place and left out (false too); the rest is kept.
  bool LoadFile(const std::string& path);
  // Same from JSON text; `source` names it in error messages.
  bool LoadText(std::string_view json, const std::string& source);
  void ResetToDefaults();
  // Reads the running engine's resources folder's "physics.json" unless that file is the one
  // already read (a physics world does this as it starts).
  void LoadForCurrentEngine();

  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // Empty for an unnamed layer or a number out of range.
  const std::string& LayerToName(int layer) const;
  bool Collides(int layerA, int layerB) const;
  void SetCollides(int layerA, int layerB, bool collide);
  // Bits of the layers that `layer` collides with.
  uint32_t CollisionMask(int layer) const;

 private:
  PhysicsLayers() { ResetToDefaults(); }
  // Stops layer `la` colliding with `lb`; kLayerCount stands for every layer.
  void IgnorePair(int la, int lb);
  std::array<std::string, kLayerCount> names_;
  std::array<uint32_t, kLayerCount> matrix_{};
  std::string loadedPath_;
};

// A set of layers as bits. Converts to and from int, the way masks are stored in templates.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (static_cast<uint32_t>(value) >> layer) & 1u;
  }

  static int NameToLayer(std::string_view name) { return PhysicsLayers::Get().NameToLayer(name); }
  static const std::string& LayerToName(int layer) { return PhysicsLayers::Get().LayerToName(layer); }
  // The mask of the named layers; unknown names add nothing.
  template <class... Names>
  static int GetMask(Names... names) {
    uint32_t bits = 0;
    (AddName(bits, std::string_view(names)), ...);
    return static_cast<int>(bits);
  }

 private:
  static void AddName(uint32_t& bits, std::string_view name) {
    int layer = NameToLayer(name);
    if (layer >= 0) bits |= 1u << layer;
  }
};

}  // namespace engine
