#pragma once
// The base of everything drawn in the world. The RenderSystem collects the enabled renderers of
// the loaded scenes each drawn frame, sorts them by (sorting layer, sorting order, scene order)
// and calls Render with the painter already set to world → pixel for the main camera.
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/painter.h"

namespace engine {

class Camera;
class Transform;

// The named sorting layers, drawn in this order. Unknown names fall back to "Default".
namespace SortingLayers {
// "Background", "Ground", "Default", "Props", "Characters", "Effects", "Foreground"
int Count();
const std::string& Name(int index);
// The layer's index, or -1 for an unknown name.
int IndexOf(const std::string& name);
int DefaultIndex();
}  // namespace SortingLayers

// A renderer's own copy of its material's float parameters ("_scale", "_timeOffset", ...).
// Copies never share: changing one renderer's values leaves every other renderer alone.
class MaterialValues {
 public:
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name, float fallback = 0.0f) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
  }
  bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
  const std::map<std::string, float>& floats() const { return floats_; }

 private:
  std::map<std::string, float> floats_;
};

// What a renderer gets to draw with.
struct RenderContext {
  Painter& painter;
  const Camera* camera = nullptr;  // the main camera, or null (then worldToPixel is identity)
  Mat23 worldToPixel;              // world units, y up → framebuffer pixels, y down
  float pixelsPerUnit = 1.0f;
  double time = 0.0;  // game time in seconds, for animated drawings

  // Sets the painter to draw in the transform's local space.
  void UseLocalSpace(const Transform& t);
  void UseWorldSpace() { painter.SetTransform(worldToPixel); }
};

class Renderer : public Component {
 public:
  // Colour every drawing is multiplied by (its alpha fades the whole drawing).
  Color color{1, 1, 1, 1};
  int sortingOrder = 0;

  const std::string& sortingLayerName() const { return SortingLayers::Name(sortingLayer_); }
  int sortingLayer() const { return sortingLayer_; }
  // Unknown names log a warning and use "Default".
  void SetSortingLayer(const std::string& name);

  // Sets one of this renderer's own material values (a bindable operation).
  void SetMaterialFloat(const std::string& name, float value) { material_.SetFloat(name, value); }
  MaterialValues& material() { return material_; }
  const MaterialValues& material() const { return material_; }

  // Draws in the world; the painter's transform is world → pixel on entry and may be changed.
  virtual void Render(RenderContext& context) = 0;

 private:
  int sortingLayer_ = SortingLayers::DefaultIndex();
  MaterialValues material_;
};

}  // namespace engine
