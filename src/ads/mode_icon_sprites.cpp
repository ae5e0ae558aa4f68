/*
 * Draws three weapon icons from simple filled shapes and registers each drawing function under a
 * name. Box turns unit coordinates into positions in the target rectangle, so the drawings hold no
 * pixel sizes. Shapes are laid from back to front, and a later one covers what lies beneath it.
 * Steel, wrapping and gold have fixed colours; the paint passed in colours a single accent on each
 * icon.
 */
#include "ads/mode_icon_sprites.h"

#include <vector>

#include "engine/render/painter.h"
#include "engine/ui/vector_sprites.h"

namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;

const Color kSteel{0.93f, 0.95f, 1.0f, 1.0f};
const Color kSteelShade{0.62f, 0.68f, 0.82f, 1.0f};
const Color kWrap{0.16f, 0.12f, 0.22f, 1.0f};
const Color kGold{1.0f, 0.78f, 0.3f, 1.0f};

// Box coordinates: u across, v up, both 0..1.
struct Box {
  // A reference, so a Box must not outlive the rectangle it was made from.
  const engine::Rect& b;
  // In a rectangle at x 10 with width 200, a u of 0.5 gives 110.
  Vec2 operator()(float u, float v) const { return {b.x + b.width * u, b.y + b.height * v}; }
  // Measured on the shorter side so that circles stay round in a stretched rectangle: in 200 by
  // 100, 0.36 gives 36.
  float Size(float s) const { return s * (b.width < b.height ? b.width : b.height); }
};

// A katana on the diagonal: the long blade with its bright edge, the guard and the wrapped grip.
void DrawKatana(engine::Painter& p, const engine::Rect& r, const Paint& paint) {
  Box at{r};
  const std::vector<Vec2> blade = {at(0.30f, 0.34f), at(0.93f, 0.97f), at(0.36f, 0.28f)};
  // Starts at the middle of the blade's base and shares its tip and lower corner, so the shade
  // covers just the lower half.
  const std::vector<Vec2> edge = {at(0.33f, 0.31f), at(0.93f, 0.97f), at(0.36f, 0.28f)};
  p.FillPolygon(blade, Paint::Solid(kSteel));
  p.FillPolygon(edge, Paint::Solid(kSteelShade));
  p.FillCapsule(at(0.22f, 0.42f), at(0.42f, 0.22f), at.Size(0.045f), Paint::Solid(kGold));
  p.FillCapsule(at(0.08f, 0.08f), at(0.30f, 0.30f), at.Size(0.06f), Paint::Solid(kWrap));
  // Same ends as the wrapping but thinner, which leaves the dark wrapping visible as a border.
  p.FillCapsule(at(0.08f, 0.08f), at(0.30f, 0.30f), at.Size(0.025f), paint);
}

// A round grenade with its fuse and spark.
void DrawBomb(engine::Painter& p, const engine::Rect& r, const Paint& paint) {
  Box at{r};
  p.FillCircle(at(0.45f, 0.42f), at.Size(0.36f), Paint::Solid(kWrap));
  p.FillCircle(at(0.35f, 0.53f), at.Size(0.09f), Paint::Solid(Color{1, 1, 1, 0.35f}));
  p.FillRoundedRect({at(0.56f, 0.7f).x, at(0.56f, 0.7f).y, at.Size(0.16f), at.Size(0.12f)}, at.Size(0.03f),
                    Paint::Solid(kSteelShade));
  p.FillCapsule(at(0.66f, 0.8f), at(0.78f, 0.9f), at.Size(0.025f), Paint::Solid(kGold));
  p.FillCircle(at(0.82f, 0.92f), at.Size(0.07f), paint);
}

// A kunai pointing up and right: leaf blade, ring pommel.
void DrawKunai(engine::Painter& p, const engine::Rect& r, const Paint& paint) {
  Box at{r};
  const std::vector<Vec2> blade = {at(0.40f, 0.46f), at(0.52f, 0.66f), at(0.92f, 0.92f), at(0.66f, 0.52f),
                                   at(0.46f, 0.40f)};
  // Leaves out the two blade points above the diagonal, so the upper side stays bright.
  const std::vector<Vec2> edge = {at(0.46f, 0.46f), at(0.92f, 0.92f), at(0.66f, 0.52f), at(0.46f, 0.40f)};
  p.FillPolygon(blade, Paint::Solid(kSteel));
  p.FillPolygon(edge, Paint::Solid(kSteelShade));
  p.FillCapsule(at(0.22f, 0.22f), at(0.44f, 0.44f), at.Size(0.05f), Paint::Solid(kWrap));
  p.StrokeCircle(at(0.16f, 0.16f), at.Size(0.09f), at.Size(0.035f), paint);
}

}  // namespace

void RegisterModeIconSprites() {
  engine::VectorSprites::Register("ModeKatana", DrawKatana);
  engine::VectorSprites::Register("ModeBomb", DrawBomb);
  engine::VectorSprites::Register("ModeKunai", DrawKunai);
}
