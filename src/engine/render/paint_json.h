#pragma once
// Colours and paints as authored in JSON art files (sprites, sprite-shape profiles):
//   colour: "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with channels 0..1;
//   paint:  a colour, or {"linear": [[x0, y0], [x1, y1]], "stops": [[0, colour], [1, colour]]}
//           or {"radial": [[cx, cy], r], "stops": [...]}.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/render/painter.h"

namespace engine {

// A finite number within the engine's sane magnitude (the shared check of every JSON reader).
bool ReadFloatJson(const nlohmann::json& j, float& out);
bool ReadColorJson(const nlohmann::json& j, Color& out);
bool ReadVec2Json(const nlohmann::json& j, Vec2& out);
// False with `error` describing what is wrong.
bool ReadPaintJson(const nlohmann::json& j, Paint& out, std::string& error);

}  // namespace engine
