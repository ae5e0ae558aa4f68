#pragma once
// Adapting the view to the phone's shape. The game is authored for a portrait 9:16 screen; these
// components adjust the camera and interface elements once, when they are created. Aspect ratios
// are width / height of the screen in pixels.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

// The screen's aspect (width / height).
float ScreenAspect();

// Sizes the orthographic game camera so that a fixed world width always fits.
class FitCameraWidth : public engine::Component {
 public:
  float CameraWidth = 8.1f;    // half-width kept in view
  float CameraHeight = 16.2f;  // half-height kept in view

  void Awake() override;
  float GetOrtographicsSizeForAspect(float aspect) const;
  // Authoring aid: the height that matches the width on a 9:19.5 phone.
  void UpadeCameraHeight() { CameraHeight = CameraWidth / 0.46153846f; }
};

// Tells the canvas scaler to match the reference width or height for this screen.
class CanvasScalerMatchToAspectRation : public engine::Component {
 public:
  static constexpr float kPerfectAspect = 0.5625f;  // 9:16
  bool inverseScale = false;

  void Awake() override { CalculateAndSetAspectRatio(); }
  void CalculateAndSetAspectRatio();
};

// Rescales one interface element by the screen's aspect against the canvas's reference aspect.
class CustomElementScaler : public engine::Component {
 public:
  engine::Vec2 minScale{0.3f, 0.3f};
  engine::Vec2 maxScale{1.0f, 1.0f};
  engine::Vec2 multiplierScale{1.0f, 1.0f};
  bool ignoreMinScale = false;
  bool ignoreMaxScale = false;
  bool inverseScale = false;

  void Start() override;
};

enum class ResizeMode { ResizeSmaller = 0, ResizeBigger = 1 };
enum class ScreenSize { Normal = 0, Thick = 1, Thin = 2 };

// Chooses between two sets of scaler limits by whether the screen is wider ("thick") or
// narrower ("thin") than the reference, then hands over to a CustomElementScaler.
class CustomElementScalerThickAndThin : public engine::Component {
 public:
  float sensitivyDetectionScreenSize = 0.001f;
  ResizeMode resizeMode = ResizeMode::ResizeSmaller;
  engine::Vec2 minThickScale{0.3f, 0.3f};
  engine::Vec2 maxThickScale{1.0f, 1.0f};
  engine::Vec2 multiplierThickScale{1.0f, 1.0f};
  bool ignoreThickMinScale = false;
  bool ignoreThickMaxScale = false;
  engine::Vec2 minThinScale{0.3f, 0.3f};
  engine::Vec2 maxThinScale{1.0f, 1.0f};
  engine::Vec2 multiplierThinScale{1.0f, 1.0f};
  bool ignoreThinMinScale = false;
  bool ignoreThinMaxScale = false;

  void Start() override;
  static ScreenSize Classify(float screenAspect, float referenceAspect, float sensitivity);
};

// Keeps a panel as tall as its content, up to the room its siblings leave on the canvas.
class FitRectToChild : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> childRect;
  engine::Ref<engine::RectTransform> parentRect;
  float siblingsHeight = 0.0f;
  engine::Event<> onChildReachedMaxSize;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::RectTransform* ownRect_ = nullptr;
};

// The canvas scaler on the object or its nearest ancestor that has one, or null.
engine::CanvasScaler* FindCanvasScaler(engine::GameObject* from);
