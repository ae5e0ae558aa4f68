#pragma once
// Named vector sprites an Image can show: each draws itself into a rectangle with a paint.
// The game registers its own icons by name; a few plain shapes are built in
// ("Circle", "Star", "Coin", "Lock", "Play", "Check", "Cross", "Heart").
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Painter;
struct Paint;

// Draws a sprite filling `box` (local space, y up) with `paint`.
using VectorSpriteDraw = std::function<void(Painter& painter, const Rect& box, const Paint& paint)>;

namespace VectorSprites {
void Register(const std::string& name, VectorSpriteDraw draw);
// The sprite of that name, or null.
const VectorSpriteDraw* Find(std::string_view name);
}  // namespace VectorSprites

}  // namespace engine
