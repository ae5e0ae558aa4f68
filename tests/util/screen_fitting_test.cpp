/*
 * Checks how cameras, canvases and interface elements adapt to the shape of the screen. Most tests
 * build an engine of a given pixel size, assemble objects in it and read back the size or scale
 * their components settled on. Classification and the camera height formula are also called
 * directly, without a screen.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "util/screen_fitting.h"

using namespace engine;

namespace {

// An engine whose screen has the given pixel size.
struct Screen {
  // Each Screen owns its engine, so one declared inside a loop gives every case a new engine and
  // destroys it before the next.
  Screen(int w, int h) : engine_(Config(w, h)) { Log::SetConsoleEnabled(false); }
  ~Screen() { Log::SetConsoleEnabled(true); }
  static EngineConfig Config(int w, int h) {
    EngineConfig c;
    c.seed = 1;
    c.screenWidth = w;
    c.screenHeight = h;
    return c;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick(0.02);
  }
  Engine engine_;
};

TEST(ScreenFittingTest, CameraKeepsTheWholeWidthOnAnyPhone) {
  struct Case {
    int w, h;
    float size;
  };
  // 9:19.5 shows the full 16.2 units of width by growing taller; 3:4 keeps the height.
  for (Case c : {Case{540, 1170, 17.55f}, Case{768, 1024, 16.2f}, Case{540, 960, 16.2f}}) {
    Screen s(c.w, c.h);
    GameObject* cam = GameObject::Create("Camera");
    // Both components are added while the object is inactive, so the camera is there when
    // activation starts the fitting. No frame is run, so activation alone must set the size.
    cam->SetActive(false);
    cam->AddComponent<Camera>();
    cam->AddComponent<FitCameraWidth>();
    cam->SetActive(true);
    // The half-height needed for 16.2 units of width is 8.1 * h / w. At 540x1170 that is 17.55; at
    // 3:4 it is 10.8 and at 9:16 it is 14.4, both below 16.2, so 16.2 stands.
    EXPECT_NEAR(cam->GetComponent<Camera>()->orthographicSize, c.size, 0.01f) << c.w << "x" << c.h;
  }
  FitCameraWidth f;
  f.UpadeCameraHeight();
  // 13/6 is 19.5/9, so this gives the same 17.55 as the tall screen above.
  EXPECT_NEAR(f.CameraHeight, 8.1f * 13.0f / 6.0f, 1e-3f);
}

TEST(ScreenFittingTest, ThickAndThinScreensAreToldApartFromTheReference) {
  const float ref = 1080.0f / 1920.0f;
  EXPECT_EQ(CustomElementScalerThickAndThin::Classify(ref + 0.0005f, ref, 0.001f), ScreenSize::Normal);
  // A difference equal to the tolerance still counts as Normal. Beyond it, a ratio of width to
  // height below the reference is Thick and one above it is Thin.
  EXPECT_EQ(CustomElementScalerThickAndThin::Classify(ref + 0.001f, ref, 0.001f), ScreenSize::Normal);
  EXPECT_EQ(CustomElementScalerThickAndThin::Classify(0.4615f, ref, 0.001f), ScreenSize::Thick);
  EXPECT_EQ(CustomElementScalerThickAndThin::Classify(0.75f, ref, 0.001f), ScreenSize::Thin);
  // The difference here is 0.1875. It passes as Normal because the size of the tolerance counts
  // and not its sign.
  EXPECT_EQ(CustomElementScalerThickAndThin::Classify(0.75f, ref, -0.5f), ScreenSize::Normal);
}

TEST(ScreenFittingTest, ElementsWithoutACanvasScalerFailWithTheirMessage) {
  Screen s(540, 960);
  // The capture is in place before the elements exist, so it catches the error whether it comes on
  // creation or in the first frame.
  LogCapture log;
  GameObject* a = GameObject::Create("A");
  a->AddComponent<CustomElementScaler>();
  GameObject* b = GameObject::Create("B");
  b->AddComponent<CustomElementScalerThickAndThin>();
  s.Frames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CustomElementScaler need CanvasScaler to work"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CustomElementScalerThickAndThin need CanvasScaler to work"));
}

TEST(ScreenFittingTest, AReferenceShapedScreenKeepsTheAuthoredScale) {
  Screen s(1080, 1920);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  GameObject* e = GameObject::Create("Element", canvas->transform());
  // The scale is set before the component is added, so the component meets the authored values and
  // not the default.
  e->transform()->SetLocalScale({0.8f, 0.7f});
  e->AddComponent<CustomElementScalerThickAndThin>();
  s.Frames(3);
  EXPECT_EQ(e->transform()->localScale(), Vec2(0.8f, 0.7f));
  EXPECT_EQ(e->GetComponent<CustomElementScalerThickAndThin>(), nullptr);  // it handed over and left
  EXPECT_NE(e->GetComponent<CustomElementScaler>(), nullptr);
}

TEST(ScreenFittingTest, ElementScalerFollowsTheAspectWithinItsLimits) {
  Screen s(540, 1170);  // thinner than the 9:16 reference
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  GameObject* e = GameObject::Create("Element", canvas->transform());
  auto* scaler = e->AddComponent<CustomElementScaler>();
  // Each axis has its own limit: 0.5 lies below the ratio of 0.82 and changes nothing for x, while
  // 0.9 lies above it and decides y.
  scaler->minScale = {0.5f, 0.9f};
  s.Frames(1);
  float ratio = (540.0f / 1170.0f) / 0.5625f;  // about 0.82
  EXPECT_NEAR(e->transform()->localScale().x, ratio, 1e-4f);
  EXPECT_NEAR(e->transform()->localScale().y, 0.9f, 1e-4f);  // raised to its minimum
}

TEST(ScreenFittingTest, CanvasMatchesHeightOnScreensWiderThanNineBySixteen) {
  for (auto [w, h, inverse, expected] :
       {std::tuple{768, 1024, false, 1.0f}, {540, 1170, false, 0.0f}, {768, 1024, true, 0.0f}}) {
    Screen s(w, h);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->SetActive(false);
    // Starting from 0.5, which no case expects, shows that the component really wrote the 0 or 1.
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScalerMatchToAspectRation>()->inverseScale = inverse;
    // Activation comes after inverseScale is set, so the first fitting already uses it: 768x1024
    // is 0.75 against 0.5625 and gives 1, or 0 when inverted.
    canvas->SetActive(true);
    EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, expected) << w << "x" << h;
  }
}

}  // namespace
