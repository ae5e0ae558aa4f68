/*
 * Builds the pictures of the skins interface as draw callbacks and registers them by name in
 * VectorSprites. Each callback sizes its shapes from the box it is given and takes its tint from
 * the paint's colour at 0.5. RegisterSkinSprites adds slots, chests and rays; RegisterSkinIcons
 * adds the icons named by the catalogue, whose callbacks ask for their rig atlas when drawn, not
 * when registered. The y axis grows upwards throughout.
 */
#include "skins/skin_sprites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/rig_atlas.h"
#include "engine/ui/vector_sprites.h"
#include "skins/skins_list.h"

namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

constexpr const char* kRigsFolder = "Rigs/";
// Where the rig puts the head on the torso, and the box the two fill together (rig units).
constexpr Vec2 kHeadOnTorso{0.02f, 0.58f};
constexpr Rect kBustBox{-0.8f, -0.16f, 1.3f, 1.52f};

// u and v run from 0 to 1 across the box; v = 1 is the top edge, which is why gradients here start
// at v = 1 with the lighter colour.
Vec2 At(const Rect& b, float u, float v) { return {b.x + b.width * u, b.y + b.height * v}; }
// Takes 0xRRGGBB: 0xF2C14E splits into 242, 193 and 78. Shifts bind tighter than &, so each
// channel is moved down before it is masked.
Color Hex(uint32_t rgb) { return Color::FromRgba8(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
// Alpha is multiplied too, so a tint with alpha 0.5 halves the opacity of each colour passed
// through here.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// An atlas named by a catalogue path ("Rigs/Skins/ninja"), or null.
std::shared_ptr<const engine::RigAtlas> AtlasAt(const std::string& path) {
  // Searching backwards from position 0 can match only at the start, which makes rfind a prefix
  // test: "Rigs/Skins/ninja" becomes "Skins/ninja", and a path without the folder stays as it is.
  std::string name = path.rfind(kRigsFolder, 0) == 0 ? path.substr(std::string(kRigsFolder).size()) : path;
  return name.empty() ? nullptr : engine::RigAtlas::Load(name);
}

void DrawBust(Painter& p, const Rect& box, const engine::RigAtlas& atlas, Color tint) {
  // The smaller ratio fits the whole bust without distorting it: a 130 by 304 box gives min(100,
  // 200) = 100 units per rig unit.
  float scale = std::min(box.width / kBustBox.width, box.height / kBustBox.height);
  Vec2 centre{kBustBox.x + kBustBox.width * 0.5f, kBustBox.y + kBustBox.height * 0.5f};
  p.Save();
  // Read from right to left: the bust's centre moves to the origin, is scaled there, then moves to
  // the centre of the target box. Scaling first would shift the bust off centre.
  p.SetTransform(p.transform() * engine::Mat23::TRS(box.Center(), 0.0f, {scale, scale}) *
                 engine::Mat23::TRS(-centre, 0.0f, {1, 1}));
  if (const auto* torso = atlas.Find("Torso")) torso->Draw(p, tint);
  if (const auto* head = atlas.Find("Head")) {
    // The head's offset is in rig units because the scale is already in the transform. The inner
    // Save and Restore confine that offset to the head.
    p.Save();
    p.SetTransform(p.transform() * engine::Mat23::TRS(kHeadOnTorso, 0.0f, {1, 1}));
    head->Draw(p, tint);
    p.Restore();
  }
  p.Restore();
}

engine::VectorSpriteDraw SkinIcon(std::string atlasPath) {
  // The path is captured by value because the callback outlives this call. Without an atlas the
  // icon draws nothing.
  return [atlasPath](Painter& p, const Rect& box, const Paint& paint) {
    if (auto atlas = AtlasAt(atlasPath)) DrawBust(p, box, *atlas, paint.ColorAt(0.5f));
  };
}

// A dark shape of the default skin with a padlock: a skin still to be won.
engine::VectorSpriteDraw LockedIcon(std::string atlasPath) {
  return [atlasPath](Painter& p, const Rect& box, const Paint& paint) {
    Color tint = paint.ColorAt(0.5f);
    if (auto atlas = AtlasAt(atlasPath)) DrawBust(p, box, *atlas, Times(Hex(0x2A2548), tint));
    // The padlock sits at the bottom right, from 0.56 to 0.92 of the width and 0.04 to 0.4 of the
    // height, over a dark disc that separates it from the bust.
    Rect lock{box.x + box.width * 0.56f, box.y + box.height * 0.04f, box.width * 0.36f, box.height * 0.36f};
    p.FillCircle(lock.Center(), lock.width * 0.62f, Paint::Solid(Times(Hex(0x15112E), tint)));
    // Looked up at each draw, so "Lock" may be registered later than this icon; until then only
    // the disc shows.
    if (const auto* draw = engine::VectorSprites::Find("Lock")) {
      Rect inner{lock.x + lock.width * 0.18f, lock.y + lock.height * 0.12f, lock.width * 0.64f, lock.height * 0.7f};
      (*draw)(p, inner, Paint::Solid(Times(Hex(0xF2C14E), tint)));
    }
  };
}

struct SlotLook {
  uint32_t top, bottom, outline;
};

// The outline is a full rounded box with a smaller one laid over it. A 100 by 100 slot gets a
// corner radius of 16 and a rim of 3.5; the inner radius of 12.5 keeps the rim even around the
// corners.
void DrawSlot(Painter& p, const Rect& b, Color tint, SlotLook look) {
  float r = std::min(b.width, b.height) * 0.16f;
  float line = std::min(b.width, b.height) * 0.035f;
  p.FillRoundedRect(b, r, Paint::Solid(Times(Hex(look.outline), tint)));
  Rect inner{b.x + line, b.y + line, b.width - 2 * line, b.height - 2 * line};
  p.FillRoundedRect(inner, r - line,
                    Paint::Linear(At(b, 0.5f, 1), At(b, 0.5f, 0), Times(Hex(look.top), tint), Times(Hex(look.bottom), tint)));
  // A soft highlight along the top edge.
  Rect shine{inner.x + line, inner.y + inner.height * 0.62f, inner.width - 2 * line, inner.height * 0.34f};
  // Plain white that takes only the tint's alpha, so it fades with the slot but is not coloured by
  // it.
  p.FillRoundedRect(shine, r * 0.8f, Paint::Solid(Color{1, 1, 1, 0.08f * tint.a}));
}

void DrawWornSlot(Painter& p, const Rect& b, const Paint& paint) {
  Color tint = paint.ColorAt(0.5f);
  DrawSlot(p, b, tint, {0xFFD66B, 0xE08A24, 0x7A4A12});
  // The worn mark: a green badge with a tick in the top right corner.
  float s = std::min(b.width, b.height) * 0.3f;
  // The badge stays inside the slot: at 100 by 100, s is 30, the centre lies at 81.4 on both axes
  // and the radius of 15 reaches 96.4.
  Vec2 c{b.x + b.width - s * 0.62f, b.y + b.height - s * 0.62f};
  p.FillCircle(c, s * 0.5f, Paint::Solid(Times(Hex(0x16532B), tint)));
  p.FillCircle(c, s * 0.42f, Paint::Linear(c + Vec2{0, s * 0.4f}, c - Vec2{0, s * 0.4f}, Times(Hex(0x7BE07A), tint),
                                            Times(Hex(0x2E9E4F), tint)));
  if (const auto* check = engine::VectorSprites::Find("Check"))
    (*check)(p, {c.x - s * 0.28f, c.y - s * 0.28f, s * 0.56f, s * 0.56f}, Paint::Solid(Times(Hex(0xFFFFFF), tint)));
}

// A wooden chest with gold bands and a lock plate; open, the lid stands back over a glowing inside.
void DrawChest(Painter& p, const Rect& b, Color tint, bool open) {
  auto c = [&](uint32_t rgb) { return Times(Hex(rgb), tint); };
  Rect body{b.x + b.width * 0.06f, b.y + b.height * 0.06f, b.width * 0.88f, b.height * 0.5f};
  float r = b.width * 0.05f;
  if (open) {
    Rect lid{b.x + b.width * 0.1f, b.y + b.height * 0.56f, b.width * 0.8f, b.height * 0.36f};
    p.FillRoundedRect(lid, r, Paint::Solid(c(0x4A2410)));
    p.FillRoundedRect({lid.x + r, lid.y + r, lid.width - 2 * r, lid.height - 2 * r}, r * 0.6f,
                      Paint::Linear(At(lid, 0.5f, 1), At(lid, 0.5f, 0), c(0x8E4A1E), c(0x5E2C10)));
    // Centred on the body's top edge (0.06 + 0.5 = 0.56), so the body painted next hides the lower
    // half of the glow.
    p.FillEllipse(At(b, 0.5f, 0.56f), {b.width * 0.4f, b.height * 0.08f}, Paint::Solid(c(0xFFE9A8)));
  }
  p.FillRoundedRect(body, r, Paint::Solid(c(0x4A2410)));
  Rect wood{body.x + r * 0.6f, body.y + r * 0.6f, body.width - r * 1.2f, body.height - r * 1.2f};
  p.FillRoundedRect(wood, r * 0.6f, Paint::Linear(At(body, 0.5f, 1), At(body, 0.5f, 0), c(0xC0702F), c(0x7A3E17)));
  if (!open) {
    // The closed lid is painted after the body and starts at 0.52, overlapping the body's top by
    // 0.04 so that no gap shows. The gold band, from 0.5 to 0.55, covers the seam.
    Rect lid{b.x + b.width * 0.06f, b.y + b.height * 0.52f, b.width * 0.88f, b.height * 0.34f};
    p.FillRoundedRect(lid, b.width * 0.16f, Paint::Solid(c(0x4A2410)));
    Rect lidWood{lid.x + r * 0.6f, lid.y + r * 0.6f, lid.width - r * 1.2f, lid.height - r * 1.2f};
    p.FillRoundedRect(lidWood, b.width * 0.14f, Paint::Linear(At(lid, 0.5f, 1), At(lid, 0.5f, 0), c(0xD9853A), c(0x9A5222)));
    p.FillRect({body.x, lid.y - b.height * 0.02f, body.width, b.height * 0.05f}, Paint::Solid(c(0xF2C14E)));
  }
  // Two gold straps and the lock plate.
  float top = open ? body.y + body.height : b.y + b.height * 0.86f;
  // The straps end at the body's top when open and at the lid's top, 0.52 + 0.34 = 0.86, when
  // closed.
  for (float u : {0.22f, 0.78f})
    p.FillRect({b.x + b.width * (u - 0.045f), body.y, b.width * 0.09f, top - body.y}, Paint::Solid(c(0xF2C14E)));
  Rect plate{b.x + b.width * 0.4f, body.y + body.height * 0.45f, b.width * 0.2f, b.height * 0.2f};
  p.FillRoundedRect(plate, b.width * 0.03f, Paint::Solid(c(0xF2C14E)));
  // The keyhole is a circle with a narrow slot under it, both in the dark outline colour.
  p.FillCircle(At(plate, 0.5f, 0.58f), plate.width * 0.16f, Paint::Solid(c(0x4A2410)));
  p.FillRect({plate.x + plate.width * 0.44f, plate.y + plate.height * 0.2f, plate.width * 0.12f, plate.height * 0.36f},
             Paint::Solid(c(0x4A2410)));
}

// Light rays around a centre, for the best prize and a chest that opens.
void DrawRays(Painter& p, const Rect& b, const Paint& paint) {
  Color tint = paint.ColorAt(0.5f);
  Vec2 centre = b.Center();
  float rx = b.width * 0.5f, ry = b.height * 0.5f;
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    // Rays start 30 degrees apart. Each half angle is 15 * 0.45 = 6.75 degrees, so in a square box
    // a ray spans 13.5 and leaves a gap of 16.5.
    float a = 2.0f * engine::kPi * static_cast<float>(i) / kRays;
    float half = engine::kPi / kRays * 0.45f;
    Vec2 pts[3] = {centre,
                   {centre.x + std::cos(a - half) * rx, centre.y + std::sin(a - half) * ry},
                   {centre.x + std::cos(a + half) * rx, centre.y + std::sin(a + half) * ry}};
    // The fade reaches zero at the longer half side, so in an oblong box the rays along the short
    // side end before they have faded out.
    p.FillPolygon(pts, Paint::Radial(centre, std::max(rx, ry), tint, tint.WithAlpha(0.0f)));
  }
}

}  // namespace

void RegisterSkinSprites() {
  using engine::VectorSprites::Register;
  Register(SkinSprites::SLOT_LOCKED, [](Painter& p, const Rect& b, const Paint& paint) {
    DrawSlot(p, b, paint.ColorAt(0.5f), {0x2E2850, 0x1C1834, 0x120E22});
  });
  Register(SkinSprites::SLOT_OWNED, [](Painter& p, const Rect& b, const Paint& paint) {
    DrawSlot(p, b, paint.ColorAt(0.5f), {0x5A4FA6, 0x342B78, 0x15112E});
  });
  Register(SkinSprites::SLOT_WORN, DrawWornSlot);
  Register("Chest", [](Painter& p, const Rect& b, const Paint& paint) { DrawChest(p, b, paint.ColorAt(0.5f), false); });
  Register("ChestOpen", [](Painter& p, const Rect& b, const Paint& paint) { DrawChest(p, b, paint.ColorAt(0.5f), true); });
  Register("Rays", DrawRays);
}

// Each callback holds its own copy of the atlas path, so it does not depend on the list after this
// returns. With no default skin there is no shape to darken, and locked icons are not registered.
void RegisterSkinIcons(SkinsList& list) {
  // A skin still to be won shows as the default skin's shape in the dark.
  const SkinData* shape = list.GetDefault();
  for (const SkinData& skin : list) {
    if (!skin.unlockedIcon.empty()) engine::VectorSprites::Register(skin.unlockedIcon, SkinIcon(skin.skinAtlas.path));
    if (!skin.lockedIcon.empty() && shape) engine::VectorSprites::Register(skin.lockedIcon, LockedIcon(shape->skinAtlas.path));
  }
}
