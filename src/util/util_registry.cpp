/*
 * Binds the screen-fitting components to the engine's component registry by giving each type,
 * field, event and operation a text name. No component is created here; the one function only
 * records member pointers beside those names. Template data refers to components and calls by such
 * text, for example "PrivacySettingsButton.OpenPrivacySettings", so the strings form a contract
 * with the data and have to keep their exact spelling even if a C++ member is renamed.
 */
#include "util/util_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/ui/rect_transform.h"
#include "util/screen_fitting.h"

void RegisterUtilComponents() {
  using namespace engine;
  // The labels carry no values, so only their order ties them to the enumerators.
  RegisterEnum<ResizeMode>("ResizeMode", {"ResizeSmaller", "ResizeBigger"});
  RegisterComponent<FitCameraWidth>("FitCameraWidth")
      .Field("CameraWidth", &FitCameraWidth::CameraWidth)
      .Field("CameraHeight", &FitCameraWidth::CameraHeight)
      .Operation("UpadeCameraHeight", &FitCameraWidth::UpadeCameraHeight);
  RegisterComponent<CanvasScalerMatchToAspectRation>("CanvasScalerMatchToAspectRation")
      .Field("inverseScale", &CanvasScalerMatchToAspectRation::inverseScale)
      .Operation("CalculateAndSetAspectRatio", &CanvasScalerMatchToAspectRation::CalculateAndSetAspectRatio);
  RegisterComponent<CustomElementScaler>("CustomElementScaler")
      .Field("minScale", &CustomElementScaler::minScale)
      .Field("maxScale", &CustomElementScaler::maxScale)
      .Field("multiplierScale", &CustomElementScaler::multiplierScale)
      .Field("ignoreMinScale", &CustomElementScaler::ignoreMinScale)
      .Field("ignoreMaxScale", &CustomElementScaler::ignoreMaxScale)
      .Field("inverseScale", &CustomElementScaler::inverseScale);
  using T = CustomElementScalerThickAndThin;
  // Thick and thin screens have separate sets of limits, multiplier and ignore flags, so a new
  // setting usually needs a line in both groups.
  RegisterComponent<T>("CustomElementScalerThickAndThin")
      .Field("sensitivyDetectionScreenSize", &T::sensitivyDetectionScreenSize)
      .Field("resizeMode", &T::resizeMode)
      .Field("minThickScale", &T::minThickScale)
      .Field("maxThickScale", &T::maxThickScale)
      .Field("multiplierThickScale", &T::multiplierThickScale)
      .Field("ignoreThickMinScale", &T::ignoreThickMinScale)
      .Field("ignoreThickMaxScale", &T::ignoreThickMaxScale)
      .Field("minThinScale", &T::minThinScale)
      .Field("maxThinScale", &T::maxThinScale)
      .Field("multiplierThinScale", &T::multiplierThinScale)
      .Field("ignoreThinMinScale", &T::ignoreThinMinScale)
      .Field("ignoreThinMaxScale", &T::ignoreThinMaxScale);
  RegisterComponent<FitRectToChild>("FitRectToChild")
      .Field("childRect", &FitRectToChild::childRect)
      .Field("parentRect", &FitRectToChild::parentRect)
      .Event("onChildReachedMaxSize", &FitRectToChild::onChildReachedMaxSize);
}
