#pragma once
// Builds small interface trees on a 540 x 960 screen (no scaler unless asked: one canvas unit
// is one pixel) and drives the pointer through the input system.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace ui_testing {

class UiTest : public testing_support::EngineTest {
 protected:
  engine::UiSystem& ui() { return engine_.GetSystem<engine::UiSystem>(); }
  engine::InputSystem& input() { return engine_.GetSystem<engine::InputSystem>(); }

  engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
    engine::GameObject* go = Create(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }

  // An element under `parent` with anchors, pivot, position and size.
  engine::RectTransform* MakeRect(const char* name, engine::Component* parent, engine::Vec2 anchorMin,
                                  engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* go = Create(name, parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
  }
  // A centred element of a given size at an offset from the parent's centre.
  engine::RectTransform* MakeBox(const char* name, engine::Component* parent, engine::Vec2 pos, engine::Vec2 size) {
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  }
  engine::Image* AddImage(engine::RectTransform* rt, engine::Color c = {1, 1, 1, 1}) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->color = c;
    return image;
  }

  void Layout() { engine::Canvas::ForceUpdateCanvases(); }

  // Pointer in screen pixels (origin bottom-left), one frame per step.
  void Press(engine::Vec2 p) {
    input().QueuePointerMove(p);
    input().QueueButtonDown(0, p);
    Frames(1);
  }
  void MoveTo(engine::Vec2 p) {
    input().QueuePointerMove(p);
    Frames(1);
  }
  void Release(engine::Vec2 p) {
    input().QueuePointerMove(p);
    input().QueueButtonUp(0, p);
    Frames(1);
  }
  void Click(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
};

inline void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tol = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

}  // namespace ui_testing
