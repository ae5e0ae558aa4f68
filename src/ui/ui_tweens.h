#pragma once
// Tweens of interface values the menus animate: a group's alpha and an element's anchored
// position along one axis. Each starts from the current value when its delay ends and dies with
// `owner` (the panel), so a panel destroyed mid-animation leaves nothing running.
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Object;
}  // namespace engine

namespace UiTweens {
engine::ValueTween& Alpha(engine::CanvasGroup* group, float to, float time, const engine::Object* owner);
// axis 0 = x, 1 = y.
engine::ValueTween& Anchored(engine::RectTransform* rect, int axis, float to, float time, const engine::Object* owner);
}  // namespace UiTweens
