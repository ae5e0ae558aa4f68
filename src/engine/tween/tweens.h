#pragma once
// Shorthands for the running engine's TweenSystem, and tweens of transforms and properties.
// Each transform tween is keyed by its Transform (Tweens::KillTweensOf(transform)) and dies with
// the object; moves, scales and rotations start from the transform's value when their delay ends.
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

namespace Tweens {

ValueTween& To(float from, float to, float duration, std::function<void(float)> setter);
// A property: from getter() to `to`, written through setter.
ValueTween& To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

ValueTween& Move(Transform* transform, Vec2 to, float duration);            // world position
ValueTween& LocalMove(Transform* transform, Vec2 to, float duration);       // local position
ValueTween& Scale(Transform* transform, Vec2 to, float duration);           // local scale
ValueTween& Rotate(Transform* transform, float toDegrees, float duration);  // local z rotation

Sequence& NewSequence();

int KillTweensOf(const void* target, bool complete = false);
bool IsTweening(const void* target);

}  // namespace Tweens
}  // namespace engine
