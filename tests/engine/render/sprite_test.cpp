// Sprite data, sliced drawing and the shipped art files.
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/render/sprite_shape.h"
#include "support/engine_fixture.h"

#include "coverage.h"

namespace {

using engine::Framebuffer;
using engine::Painter;
using engine::Sprite;
using nlohmann::json;

double Area(const Framebuffer& fb) { return render_test::CoveredArea(fb); }

// The reason is matched as a substring, so a message may say more around it. Each text must still
// be well-formed JSON: json::parse throws on broken syntax before FromJson is reached.
TEST(Sprite, BadDataIsRejectedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  for (Case c :
       {Case{R"({"shapes": 3})", "\"shapes\""}, Case{R"({"shapes": [{"type": "blob"}]})", "unknown type \"blob\""},
        Case{R"({"shapes": [{"type": "circle", "radius": -1}]})", "shape 0: needs a positive \"radius\""},
        Case{R"({"shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]]}]})", "too few points"},
        Case{R"({"shapes": [{"type": "rect", "rect": [0, 0, 1, 1], "fill": "#12"}]})", "fill"},
        Case{R"({"shapes": [{"type": "rect", "rect": [0, 0, 1, 1], "fill": {"linear": [[0, 0], [1, 0]],
                        "stops": [[0, "#ffffff"]]}}]})",
             "two or more"},
        // Numbers past any sane size (1e39 is infinity as a float) are refused, not drawn.
        Case{R"({"size": [1e39, 1], "shapes": []})", "\"size\""},
        Case{R"({"shapes": [{"type": "circle", "radius": 1e39}]})", "needs a positive \"radius\""},
        Case{R"({"shapes": [{"type": "polygon", "points": [[0, 0], [1, 1e39], [1, 0]]}]})", "a point is [x, y]"},
        Case{R"({"shapes": [{"type": "rect", "rect": [0, 0, 1, 1], "color": [1e39, 0, 0]}]})", "bad \"color\""},
        Case{R"({"shapes": [{"type": "rect", "rect": [0, 0, 1, 1], "fill": {"radial": [[0, 0], 1e39],
                        "stops": [[0, "#ffffff"], [1, "#000000"]]}}]})",
             "\"radial\""},
        Case{R"({"shapes": [{"type": "polyline", "points": [[0, 0], [1, 1]], "closed": 1}]})", "\"closed\""}}) {
    // A new string for each case, so a reason left from the case before can't satisfy this one.
    std::string error;
    EXPECT_EQ(Sprite::FromJson("T", json::parse(c.text), error), nullptr) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// The rect covers x 0 to 1 and y 3 to 4. Quarter turns about the origin put its copies at x -4 to
// -3, y 0 to 1, then x -1 to 0, y -4 to -3, then x 3 to 4, y -1 to 0.
TEST(Sprite, RepeatTurnsCopiesAboutTheCentre) {
  std::string error;
  auto s = Sprite::FromJson(
      "Teeth", json::parse(R"({"shapes": [{"type": "rect", "rect": [0, 3, 1, 1], "fill": "#ffffff", "repeat": 4}]})"),
      error);
  ASSERT_TRUE(s) << error;
  Framebuffer fb(20, 20);
  Painter p(fb);
  p.SetTransform({1, 0, 0, -1, 10, 10});
  s->Draw(p, {1, 1, 1, 1});
  EXPECT_NEAR(Area(fb), 4.0, 0.05);
  // With the origin at (10, 10) and y flipped, the square at y 3 to 4 lands on row 10 - 4 = 6, and
  // the others follow round. The top byte must be 255, so each pixel is fully covered.
  for (auto [x, y] : {std::pair{10, 6}, {6, 9}, {9, 13}, {13, 10}}) EXPECT_EQ(fb.At(x, y) >> 24, 255u) << x;
}

// Plain scaling to 6 x 2 would make the 0.1 dot 6 px by 2 px. Slicing keeps each 0.25 border at
// its own size and gives the extra 5 x 1 units to the middle.
TEST(Sprite, SlicedKeepsBordersAndStretchesTheMiddle) {
  // A 1x1 square with 0.25 borders and a 0.1 dot in the bottom-left corner region.
  std::string error;
  auto s = Sprite::FromJson("Box", json::parse(R"({"size": [1, 1], "border": [0.25, 0.25, 0.25, 0.25], "shapes": [
      {"type": "rect", "rect": [-0.5, -0.5, 1, 1], "fill": "#ffffff"},
      {"type": "rect", "rect": [-0.5, -0.5, 0.1, 0.1], "fill": "#ff0000"}]})"),
                            error);
  ASSERT_TRUE(s) << error;
  Framebuffer fb(100, 100);
  Painter p(fb);
  p.SetTransform({10, 0, 0, -10, 50, 50});  // 10 px per unit, y up
  // The size is in units and the box stays centred on the origin: at 10 px per unit it fills x 20
  // to 80 and y 40 to 60.
  s->DrawSliced(p, {1, 1, 1, 1}, {6, 2});
  EXPECT_NEAR(Area(fb), 60 * 20, 2.0);
  // The corner dot keeps its 1 px x 1 px size at the drawn bottom-left (20, 60).
  EXPECT_EQ(fb.At(20, 59), engine::PremultipliedPixel({1, 0, 0, 1}));
  EXPECT_EQ(fb.At(21, 59), engine::PremultipliedPixel({1, 1, 1, 1}));
  EXPECT_EQ(fb.At(20, 58), engine::PremultipliedPixel({1, 1, 1, 1}));
}

class ShippedArt : public testing_support::EngineTest {};

// Every sprite and profile file in resources parses.
TEST_F(ShippedArt, AllSpritesAndProfilesLoad) {
  namespace fs = std::filesystem;
  // Counted so that an empty folder fails at the end instead of passing with nothing checked.
  int sprites = 0, profiles = 0;
  const fs::path spriteRoot = fs::path(engine::Resources::RootDir()) / "Sprites";
  for (auto& e : fs::recursive_directory_iterator(spriteRoot)) {
    if (!e.is_regular_file()) continue;
    std::string name = fs::relative(e.path(), spriteRoot).replace_extension().generic_string();
    std::string error;
    auto j = engine::Resources::LoadJson("Sprites/" + name);
    // Stops the test, as *j below needs a value; a file that loads but is refused as a sprite is
    // only noted, and the walk goes on.
    ASSERT_TRUE(j) << e.path();
    EXPECT_TRUE(Sprite::FromJson(name, *j, error)) << e.path() << ": " << error;
    ++sprites;
  }
  for (auto& e : fs::directory_iterator(fs::path(engine::Resources::RootDir()) / "SpriteShapes")) {
    std::string error;
    auto j = engine::Resources::LoadJson("SpriteShapes/" + e.path().stem().string());
    ASSERT_TRUE(j) << e.path();
    EXPECT_TRUE(engine::SpriteShapeProfile::FromJson(e.path().stem().string(), *j, error)) << e.path() << ": " << error;
    ++profiles;
  }
  EXPECT_GE(sprites, 10);
  EXPECT_GE(profiles, 4);
}

// An unknown sprite gives null, an unknown profile a usable fallback. The second sprite lookup
// must add no log entry, and the capture has to exist before the first.
TEST_F(ShippedArt, UnknownNamesLogOnceAndStillDraw) {
  engine::LogCapture log;
  EXPECT_EQ(Sprite::Find("NoSuchSprite"), nullptr);
  EXPECT_EQ(Sprite::Find("NoSuchSprite"), nullptr);
  EXPECT_EQ(log.Count("NoSuchSprite"), 1);
  EXPECT_NE(engine::SpriteShapeProfile::Find("NoSuchProfile"), nullptr);  // plain fallback
  EXPECT_NE(Sprite::Find("Square"), nullptr);
}

}  // namespace
