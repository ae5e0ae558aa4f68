/*
 * Fits the camera, the canvas and single interface elements to the shape of the screen. Most of
 * the components compare the screen's aspect with a reference and set a size or scale once, in
 * Awake or Start. CustomElementScalerThickAndThin does no scaling itself: it classifies the
 * screen, configures a CustomElementScaler on the same object and removes itself. FitRectToChild
 * differs in that it measures its siblings once but resizes its own rect on every LateUpdate.
 */
#include "util/screen_fitting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

float ScreenAspect() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  // Without an engine or a positive height the result is 9:16, which also avoids a division by
  // zero.
  if (!e || e->config().screenHeight <= 0) return 0.5625f;
  return static_cast<float>(e->config().screenWidth) / static_cast<float>(e->config().screenHeight);
}

engine::CanvasScaler* FindCanvasScaler(engine::GameObject* from) {
  return from ? from->GetComponentInParent<engine::CanvasScaler>() : nullptr;
}

// --- FitCameraWidth

float FitCameraWidth::GetOrtographicsSizeForAspect(float aspect) const {
  return engine::CameraUtility::PreserveCameraSize(CameraWidth, CameraHeight, aspect);
}

void FitCameraWidth::Awake() {
  // The camera's own aspect is used here, not ScreenAspect().
  if (auto* camera = gameObject()->GetComponent<engine::Camera>())
    camera->orthographicSize = GetOrtographicsSizeForAspect(camera->aspect());
}

// --- CanvasScalerMatchToAspectRation

void CanvasScalerMatchToAspectRation::CalculateAndSetAspectRatio() {
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  // A 3:4 screen (0.75) matches the height and a 9:19.5 one (about 0.46) the width; exactly 9:16
  // matches the width. inverseScale swaps the two.
  bool matchHeight = kPerfectAspect < ScreenAspect();
  if (inverseScale) matchHeight = !matchHeight;
  scaler->matchWidthOrHeight = matchHeight ? 1.0f : 0.0f;
}

// --- CustomElementScaler

namespace {
float ReferenceAspect(const engine::CanvasScaler& scaler) {
  return scaler.referenceResolution.y > 0 ? scaler.referenceResolution.x / scaler.referenceResolution.y : 0.5625f;
}
}  // namespace

// Multiplies the authored scale, so a second run would compound the result.
void CustomElementScaler::Start() {
  engine::CanvasScaler* scaler = FindCanvasScaler(gameObject());
  if (!scaler) {
    engine::Log::Error("CustomElementScaler need CanvasScaler to work");
    return;
  }
  float a0 = ReferenceAspect(*scaler);
  float a = ScreenAspect();
  // On a 1080x2340 screen with a 1080x1920 reference, a is about 0.46 and a0 is 0.5625, giving a
  // ratio of about 0.82, or about 1.22 when inverted.
  float ratio = inverseScale ? a0 / a : a / a0;
  engine::Vec2 s = transform()->localScale() * ratio;
  s = engine::Vec2::Scale(s, multiplierScale);
  if (!ignoreMinScale) s = {std::max(s.x, minScale.x), std::max(s.y, minScale.y)};
  // The upper limit is applied last, so it wins if the two limits contradict each other.
  if (!ignoreMaxScale) s = {std::min(s.x, maxScale.x), std::min(s.y, maxScale.y)};
  transform()->SetLocalScale(s);
}

// --- CustomElementScalerThickAndThin

ScreenSize CustomElementScalerThickAndThin::Classify(float a, float a0, float sensitivity) {
  float d = std::fabs(a - a0);
  float s = std::fabs(sensitivity);
  // Approximately keeps a difference equal to the sensitivity from tipping over through float
  // error. An aspect of 0.46 against 0.5625 differs by about 0.1, beyond the default 0.001, and
  // gives Thick; 0.75 gives Thin.
  if (d <= s || engine::Approximately(d, s)) return ScreenSize::Normal;
  return a < a0 ? ScreenSize::Thick : ScreenSize::Thin;
}

void CustomElementScalerThickAndThin::Start() {
  engine::CanvasScaler* scaler = FindCanvasScaler(gameObject());
  if (!scaler) {
    engine::Log::Error("CustomElementScalerThickAndThin need CanvasScaler to work");
    return;
  }
  // The limits must be set before the new component's Start reads them, so the configuration has
  // to be finished within this method.
  auto* target = gameObject()->AddComponent<CustomElementScaler>();
  auto configure = [target](engine::Vec2 min, engine::Vec2 max, engine::Vec2 multiplier, bool ignoreMin,
                            bool ignoreMax, bool inverse) {
    target->minScale = min;
    target->maxScale = max;
    target->multiplierScale = multiplier;
    target->ignoreMinScale = ignoreMin;
    target->ignoreMaxScale = ignoreMax;
    target->inverseScale = inverse;
  };
  switch (Classify(ScreenAspect(), ReferenceAspect(*scaler), sensitivyDetectionScreenSize)) {
    case ScreenSize::Thin:
      // For Thin the aspect is above the reference, so the plain ratio enlarges and ResizeSmaller
      // needs the inverse: 0.5625 / 0.75 = 0.75. For Thick the plain ratio already shrinks, so
      // there ResizeBigger needs it.
      configure(minThinScale, maxThinScale, multiplierThinScale, ignoreThinMinScale, ignoreThinMaxScale,
                resizeMode == ResizeMode::ResizeSmaller);
      break;
    case ScreenSize::Thick:
      configure(minThickScale, maxThickScale, multiplierThickScale, ignoreThickMinScale, ignoreThickMaxScale,
                resizeMode == ResizeMode::ResizeBigger);
      break;
    case ScreenSize::Normal: {
      // The element keeps its authored scale exactly.
      engine::Vec2 keep = transform()->localScale();
      // With both limits equal to the current scale, the clamping cancels whatever ratio is
      // computed.
      configure(keep, keep, {1, 1}, false, false, false);
      break;
    }
  }
  // Only this component goes; the configured scaler stays on the object.
  engine::Destroy(this);
}

// --- FitRectToChild

void FitRectToChild::Awake() {
  ownRect_ = gameObject()->GetComponent<engine::RectTransform>();
  if (!childRect && transform()->childCount() > 0)
    childRect = transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
  if (!parentRect && transform()->parent())
    parentRect = transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
}

// Sibling heights are summed once, so later changes to the siblings do not alter the room left for
// this rect.
void FitRectToChild::Start() {
  siblingsHeight = 0.0f;
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  for (engine::Transform* sibling : parent->children()) {
    if (sibling == transform()) continue;
    if (auto* r = sibling->gameObject()->GetComponent<engine::RectTransform>()) siblingsHeight += r->rect().height;
  }
}

void FitRectToChild::LateUpdate() {
  engine::RectTransform* child = childRect.get();
  if (!ownRect_ || !child) return;
  auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  auto* rootRect = root ? root->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!rootRect) return;
  // With a root height of 1920 and siblings of 400, 1520 is left: a child of 1700 is cut to 1520,
  // one of 900 keeps 900.
  float maxHeight = rootRect->rect().height - siblingsHeight;
  // Read before sizeDelta changes, because the event check below compares the old height with the
  // limit.
  float before = ownRect_->rect().height;
  float childHeight = child->rect().height;
  ownRect_->sizeDelta.y = std::min(childHeight, maxHeight);
  // Rebuilding at once lets the parent's layout take up the new height in this frame.
  if (parentRect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parentRect.get());
  if (before <= maxHeight && childHeight > maxHeight) onChildReachedMaxSize.Raise();
}
