/*
 * Draws three weapon badges and registers them as vector sprites. Each draw function first fits a
 * centred square into its box, then places its shapes and sizes them in fractions of that square's
 * side, so a badge keeps its proportions at any aspect. The parts overlap and share one paint,
 * which makes them read as a single silhouette.
 */
#include "ui/mode_icons.h"

#include <algorithm>
#include <vector>

#include "engine/render/painter.h"
#include "engine/ui/vector_sprites.h"

namespace {

using engine::Vec2;

// Box coordinates: (0, 0) bottom-left, (1, 1) top-right of the largest centred square.
struct Square {
  Vec2 origin;
  float side;
  Vec2 at(float u, float v) const { return {origin.x + side * u, origin.y + side * v}; }
};

// The shorter side decides and the spare length is split evenly: a 200 by 100 box gives side 100,
// with the origin moved 50 to the right and 0 up.
Square SquareOf(const engine::Rect& b) {
  const float side = std::min(b.width, b.height);
  return {{b.x + (b.width - side) / 2, b.y + (b.height - side) / 2}, side};
}

// A katana lying across the badge: blade, guard and wrapped grip.
void DrawKatana(engine::Painter& painter, const engine::Rect& box, const engine::Paint& paint) {
  const Square s = SquareOf(box);
  painter.FillPolygon(std::vector<Vec2>{s.at(0.36f, 0.28f), s.at(0.92f, 0.86f), s.at(0.90f, 0.92f), s.at(0.28f, 0.36f)},
                      paint);
  // The guard crosses the diagonal at right angles; its middle is (0.30, 0.30), between the grip
  // and the blade.
  painter.FillCapsule(s.at(0.22f, 0.38f), s.at(0.38f, 0.22f), s.side * 0.05f, paint);
  painter.FillCapsule(s.at(0.10f, 0.10f), s.at(0.28f, 0.28f), s.side * 0.055f, paint);
}

// A round grenade with its fuse and spark.
void DrawBomb(engine::Painter& painter, const engine::Rect& box, const engine::Paint& paint) {
  const Square s = SquareOf(box);
  painter.FillCircle(s.at(0.44f, 0.42f), s.side * 0.34f, paint);
  // The cap covers 0.56 to 0.72 across and 0.62 to 0.74 up, so it overlaps the body, and the fuse
  // that starts at (0.66, 0.72) begins inside it.
  painter.FillRoundedRect({s.at(0.56f, 0.62f).x, s.at(0.56f, 0.62f).y, s.side * 0.16f, s.side * 0.12f}, s.side * 0.03f,
                          paint);
  painter.FillCapsule(s.at(0.66f, 0.72f), s.at(0.78f, 0.84f), s.side * 0.025f, paint);
  painter.FillCircle(s.at(0.84f, 0.88f), s.side * 0.07f, paint);
}

// A kunai: leaf blade, grip and the ring at its end.
void DrawKunai(engine::Painter& painter, const engine::Rect& box, const engine::Paint& paint) {
  const Square s = SquareOf(box);
  // The last three points lie on one line (their coordinates each add up to 0.92), so the blade is
  // a triangle with a straight back edge, and the grip starts just behind the middle of that edge.
  painter.FillPolygon(std::vector<Vec2>{s.at(0.92f, 0.92f), s.at(0.56f, 0.36f), s.at(0.46f, 0.46f), s.at(0.36f, 0.56f)},
                      paint);
  painter.FillCapsule(s.at(0.44f, 0.44f), s.at(0.24f, 0.24f), s.side * 0.05f, paint);
  painter.StrokeCircle(s.at(0.15f, 0.15f), s.side * 0.08f, s.side * 0.045f, paint);
}

}  // namespace

void RegisterModeIcons() {
  engine::VectorSprites::Register("Icons/ModeStandard", DrawKatana);
  engine::VectorSprites::Register("Icons/ModeBombs", DrawBomb);
  engine::VectorSprites::Register("Icons/ModeKunais", DrawKunai);
}
