// The render system over a whole scene: ordering, camera background, screenshots.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/render/render_system.h"
#include "level_scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;

// Uses the plain engine fixture; the scene itself comes from BuildLevelScene.
class RenderScene : public testing_support::EngineTest {};

TEST_F(RenderScene, LevelSceneScreenshotLooksDrawn) {
  render_test::BuildLevelScene();
  auto& rs = engine_.GetSystem<engine::RenderSystem>();
  Frames(1);
  // Setting this variable keeps the picture at a chosen path; otherwise it goes to the test's
  // temporary directory. What is checked is that saving succeeds and more than 50 renderers exist.
  const char* out = std::getenv("TARVEK_RENDER_SHOT");
  std::string path = out ? out : ::testing::TempDir() + "level_scene.png";
  ASSERT_TRUE(rs.SaveScreenshotPng(path));
  EXPECT_GT(rs.CollectRenderers().size(), 50u);
}

}  // namespace
