/*
 * Awake and each resume take the same path: activate if the SDK is initialised, otherwise
 * initialise it and let the callback make the activation.
 */
#include "analytics/facebook_analytics_controller.h"

#include "analytics/facebook_sdk.h"
#include "engine/object/engine.h"

void FacebookAnalyticsController::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
  InitOrActivate();
}

void FacebookAnalyticsController::OnApplicationPause(bool paused) {
  if (!paused) InitOrActivate();
}

void FacebookAnalyticsController::InitOrActivate() {
  if (FacebookSdk::IsInitialized())
    FacebookSdk::ActivateApp();
  else
    FacebookSdk::Init(&FacebookSdk::ActivateApp);
}
