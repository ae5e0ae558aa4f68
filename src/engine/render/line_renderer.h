#pragma once
// A line through points: aiming lines, ropes, laser beams. Solid or dotted (dash / gap lengths
// in world units; a zero dash with round caps draws dots), colour fading from start to end.
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec2> positions;
  bool useWorldSpace = true;  // false: positions are in the object's local space
  bool loop = false;
  float width = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  bool roundCaps = true;
  float dash = 0.0f;  // dash > 0 or gap > 0: dotted
  float gap = 0.0f;
  float dashOffset = 0.0f;  // moves the pattern along the line (marching ants)

  void SetPositions(std::vector<Vec2> points) { positions = std::move(points); }
  void SetPosition(int index, Vec2 p);
  int positionCount() const { return static_cast<int>(positions.size()); }

  void Render(RenderContext& context) override;
};

}  // namespace engine
