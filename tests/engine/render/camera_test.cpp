// Camera conversions, main-camera choice and screen-fitting sizes.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::Camera;
using engine::Vec2;

class CameraTest : public testing_support::EngineTest {};

TEST_F(CameraTest, WorldAndScreenPointsRoundTripWithBottomLeftOrigin) {
  auto* o = Create("Cam");
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 16;  // 960 px tall: 30 px per unit
  o->transform()->SetPosition({2, -1});
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 30.0f);
  EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
  Vec2 centre = cam->WorldToScreenPoint({2, -1});
  EXPECT_FLOAT_EQ(centre.x, 270);
  EXPECT_FLOAT_EQ(centre.y, 480);
  Vec2 up = cam->WorldToScreenPoint({3, 0});  // one unit right and up: +30 px each, y grows upward
  EXPECT_FLOAT_EQ(up.x, 300);
  EXPECT_FLOAT_EQ(up.y, 510);
  Vec2 back = cam->ScreenToWorldPoint({17, 901});
  Vec2 again = cam->WorldToScreenPoint(back);
  EXPECT_NEAR(again.x, 17, 1e-3);
  EXPECT_NEAR(again.y, 901, 1e-3);
  // The drawing matrix is the same mapping with y counted from the top.
  Vec2 px = cam->WorldToPixelMatrix().Apply({3, 0});
  EXPECT_NEAR(px.x, 300, 1e-3);
  EXPECT_NEAR(px.y, 960 - 510, 1e-3);
  // A turned camera still round-trips.
  o->transform()->SetRotation(30);
  Vec2 w = cam->ScreenToWorldPoint({100, 200});
  Vec2 s = cam->WorldToScreenPoint(w);
  EXPECT_NEAR(s.x, 100, 1e-3);
  EXPECT_NEAR(s.y, 200, 1e-3);
}

TEST_F(CameraTest, MainPrefersTaggedEnabledCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = Create("A")->AddComponent<Camera>();
  auto* tagged = Create("B")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  tagged->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraUtility, PreserveCameraSizeKeepsTheWidthInView) {
  struct Case {
    float aspect, expected;
  };
  // Tall phone (9:19.5): the width decides; tablet (3:4): the height floor; the authored 9:16.
  for (Case c : {Case{9.0f / 19.5f, 8.1f / (9.0f / 19.5f)}, Case{0.75f, 16.2f}, Case{0.5625f, 16.2f}}) {
    float size = engine::CameraUtility::PreserveCameraSize(8.1f, 16.2f, c.aspect);
    EXPECT_NEAR(size, c.expected, 1e-3) << c.aspect;
    EXPECT_GE(size * c.aspect, 8.1f - 1e-3f);
  }
  EXPECT_NEAR(engine::CameraUtility::PreserveCameraSize(8.1f, 16.2f, 0.4615f), 17.55f, 0.01f);
  EXPECT_FLOAT_EQ(engine::CameraUtility::PreserveCameraSize(8.1f, 16.2f, 0.0f), 16.2f);  // no screen yet
}

}  // namespace
