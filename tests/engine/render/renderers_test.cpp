// Ground shapes, lines and world text drawn through the render system.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_shape.h"
#include "engine/render/text_mesh.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;

// 540x960 with a camera of size 16 at the origin: 30 px per unit, world (0, 0) at pixel (270, 480).
class RenderersTest : public testing_support::EngineTest {
 protected:
  // An orthographic size of 16 is half the visible height, so 960 px / 32 units gives the 30 px
  // per unit that the tests' pixel numbers rest on.
  RenderersTest() {
    auto* o = Create("Cam");
    o->SetTag("MainCamera");
    cam_ = o->AddComponent<engine::Camera>();
    cam_->orthographicSize = 16;
    cam_->backgroundColor = {0, 0, 0, 1};
    engine_.GetSystem<engine::RenderSystem>();
  }
  // Looks up the pixel under a world point in the last drawn image, so a frame has to be drawn
  // first. The coordinates are truncated to whole pixels, which is why tests sample well inside
  // shapes and not on their edges.
  Color At(Vec2 world) {
    Vec2 px = cam_->WorldToPixelMatrix().Apply(world);
    return engine_.GetSystem<engine::RenderSystem>().framebuffer().GetPixel(int(px.x), int(px.y));
  }
  engine::Camera* cam_;
};

TEST_F(RenderersTest, GroundShapeFillsWithItsProfileAndBandsTheTopEdge) {
  std::string error;
  auto profile = engine::SpriteShapeProfile::FromJson("Test", nlohmann::json::parse(R"({
      "fill": {"stops": [[0, "#ff0000"], [1, "#0000ff"]]},
      "edge": {"width": 1.0, "colors": ["#00ff00", "#00ff00"]}})"),
                                                      error);
  ASSERT_TRUE(profile) << error;
  auto* g = Create("Ground")->AddComponent<engine::SpriteShapeRenderer>();
  // The box is 10 units wide with its top at y = 0 and its bottom at y = -10. The band is 1 unit
  // wide and is sampled at -0.5. The fill is sampled at -2 and -9.5, both below the band, near
  // opposite ends of the gradient.
  g->points = {{-5, -10}, {5, -10}, {5, 0}, {-5, 0}};
  g->SetProfile(profile);
  Frames(1);
  Color band = At({0, -0.5f});
  EXPECT_GT(band.g, 0.9f);  // the top edge's band
  Color upper = At({0, -2}), lower = At({0, -9.5f});
  EXPECT_GT(upper.r, lower.r);  // fill runs red at the top to blue at the bottom
  EXPECT_LT(upper.b, lower.b);
  // This point is only 0.5 from the left edge, so a band along the sides would colour it green.
  EXPECT_LT(At({-4.5f, -5}).g, 0.1f);  // side edges get no band
  EXPECT_EQ(At({0, 3}), (Color{0, 0, 0, 1}));
}

TEST_F(RenderersTest, ProfileErrorsAndTheWorldAlias) {
  std::string error;
  EXPECT_FALSE(engine::SpriteShapeProfile::FromJson(
      "Bad", nlohmann::json::parse(R"({"decoration": {"type": "confetti"}})"), error));
  // The message has to quote the unknown type, so whoever wrote the profile can find it.
  EXPECT_NE(error.find("confetti"), std::string::npos);
  engine::SpriteShapeProfile::SetWorldProfile("IceCave");
  auto world = engine::SpriteShapeProfile::Find("world");
  EXPECT_EQ(world->name, "IceCave");
  // The world profile is set through a static function and would outlast this test, so another
  // name is put in place of IceCave.
  engine::SpriteShapeProfile::SetWorldProfile("DuskCity");
}

TEST_F(RenderersTest, DottedLineAndWorldText) {
  auto* line = Create("Aim")->AddComponent<engine::LineRenderer>();
  line->positions = {{-5, 5}, {5, 5}};
  line->width = 0.4f;
  // A dash of length 0 leaves round dots, one at the start and then one per 2 units of gap: x =
  // -5, -3, -1 and so on. The sample at -2 is halfway between two dots.
  line->dash = 0;
  line->gap = 2;
  auto* label = Create("Label")->AddComponent<engine::TextMesh>();
  label->text = "WIN";
  label->characterSize = 2;
  label->transform()->SetPosition({0, -5});
  Frames(1);
  EXPECT_GT(At({-5, 5}).r, 0.9f);   // a dot at the start
  EXPECT_GT(At({-1, 5}).r, 0.9f);   // every 2 units
  EXPECT_LT(At({-2, 5}).r, 0.05f);  // gaps between
  // The label's pixels sit around its anchor, none far away.
  auto& fb = engine_.GetSystem<engine::RenderSystem>().framebuffer();
  int lit = 0, stray = 0;
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x) {
      // The line at y = 5 is on pixel row 480 - 5 * 30 = 330. Its width of 0.4 covers 6 px to each
      // side, so leaving out rows within 10 px removes it completely.
      if ((fb.At(x, y) & 0xFF) < 128 || std::abs(y - 330) < 10) continue;  // skip the dotted line's row
      // The label at y = -5 is centred on row 630. The window of 80 px sideways and 40 px up and
      // down is about 2.7 by 1.3 units around the anchor; lit pixels beyond it count as stray.
      bool nearLabel = std::abs(x - 270) < 80 && std::abs(y - 630) < 40;
      (nearLabel ? lit : stray)++;
    }
  EXPECT_GT(lit, 200);
  EXPECT_EQ(stray, 0);
}

TEST_F(RenderersTest, MaterialValuesAreEachRenderersOwn) {
  auto* a = Create("A")->AddComponent<engine::LineRenderer>();
  auto* b = Create("B")->AddComponent<engine::LineRenderer>();
  a->SetMaterialFloat("_scale", 2);
  EXPECT_FLOAT_EQ(a->material().GetFloat("_scale"), 2);
  EXPECT_FALSE(b->material().HasFloat("_scale"));
  // A value that was not set yields the fallback passed by the caller.
  EXPECT_FLOAT_EQ(b->material().GetFloat("_timeOffset", 0.5f), 0.5f);
}

}  // namespace

namespace {

// The pivot is at the middle of the top edge, so a 0.3 by 6 beam at (1, 4) spans x from 1 - 0.15 =
// 0.85 and y from 4 - 6 = -2. The rectangle's y is therefore its lower edge.
TEST_F(RenderersTest, PivotAndSlicedSizeGiveTheWorldBounds) {
  auto* beam = Create("Beam")->AddComponent<engine::SpriteRenderer>();
  beam->SetSprite("LaserBeam");  // hangs down from its top
  beam->drawMode = engine::SpriteDrawMode::Sliced;
  beam->size = {0.3f, 6};
  beam->transform()->SetPosition({1, 4});
  engine::Rect b = beam->bounds();
  EXPECT_NEAR(b.x, 0.85f, 1e-4);
  EXPECT_NEAR(b.y, -2, 1e-4);
  EXPECT_NEAR(b.width, 0.3f, 1e-4);
  EXPECT_NEAR(b.height, 6, 1e-4);
  Frames(1);
  EXPECT_GT(At({1, 3.5f}).r, 0.5f);
  EXPECT_GT(At({1, -1.5f}).r, 0.5f);
  EXPECT_LT(At({1, 4.5f}).r, 0.05f);
}

TEST_F(RenderersTest, ElectricArcFollowsItsPhaseAndRepeatsExactly) {
  // Every call draws a new arc alone: RenderNow draws without running a frame, the pixels are
  // copied, and DestroyImmediate removes the arc before the next call. No frame passes between
  // draws, so a difference between pictures can come only from the offset.
  auto draw = [&](float offset) {
    auto* arc = Create("Arc")->AddComponent<engine::SpriteRenderer>();
    arc->SetSprite("ElectricArc");
    arc->drawMode = engine::SpriteDrawMode::Sliced;
    arc->size = {8, 1};
    arc->SetMaterialFloat("_scale", 8);
    arc->SetMaterialFloat("_timeOffset", offset);
    auto& rs = engine_.GetSystem<engine::RenderSystem>();
    rs.RenderNow();
    std::vector<uint32_t> pixels = rs.framebuffer().pixels;
    engine_.DestroyImmediate(arc->gameObject());
    return pixels;
  };
  auto a = draw(3), b = draw(3), c = draw(250);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
