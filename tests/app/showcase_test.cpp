// The showcase scene draws every layer of the game's look: if the renderer, the rigs, the
// particles or the interface break, these pixels say so (without comparing whole images).
#include <gtest/gtest.h>

#include "app/registrations.h"
#include "engine/assets/templates.h"
#include "engine/render/render_system.h"
#include "support/engine_fixture.h"

namespace {

class ShowcaseTest : public testing_support::EngineTest {
 protected:
  const engine::Framebuffer& Draw() {
    app::RegisterAllComponents();
    EXPECT_NE(engine::Templates::Instantiate("Showcase/Showcase"), nullptr);
    auto& render = engine_.GetSystem<engine::RenderSystem>();
    Frames(15);
    render.RenderNow();
    return render.framebuffer();
  }
  // Pixels of a region (x, y from the top-left, in pixels) for which `test` holds.
  template <class F>
  static int Count(const engine::Framebuffer& fb, int x0, int y0, int x1, int y1, F test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(fb.GetPixel(x, y)) ? 1 : 0;
    return n;
  }
};

TEST_F(ShowcaseTest, PanelTitleBarAndCharactersAreDrawn) {
  const engine::Framebuffer& fb = Draw();
  ASSERT_EQ(fb.width, 540);
  auto navy = [](engine::Color c) { return c.b > c.r + 0.1f && c.b < 0.6f; };
  auto white = [](engine::Color c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.8f; };
  auto green = [](engine::Color c) { return c.g > 0.55f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
  // The panel fills its region (below the list, where nothing else is drawn on it).
  EXPECT_GT(Count(fb, 60, 510, 480, 560, navy), 0.9 * 420 * 50);
  // The title's letters are there, and only in part of its box (text, not a white block).
  int title = Count(fb, 150, 60, 390, 110, white);
  EXPECT_GT(title, 1500);
  EXPECT_LT(title, 240 * 50 / 2);
  // The bar is filled to about two thirds.
  EXPECT_GT(Count(fb, 90, 135, 300, 150, green), 0.8 * 210 * 15);
  EXPECT_EQ(Count(fb, 340, 135, 460, 150, green), 0);
  // The characters stand on the ground, in colour (not the sky's gradient).
  auto skinTone = [](engine::Color c) { return c.r > 0.85f && c.g > 0.65f && c.g < 0.85f && c.b > 0.5f && c.b < 0.75f; };
  EXPECT_GT(Count(fb, 340, 640, 440, 720, skinTone), 100);  // the enemy's face
}

}  // namespace
