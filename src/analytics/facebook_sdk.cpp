/*
 * Tracks whether the SDK was initialised in the current engine run and drops activations that come
 * before that. The state is a weak reference to the run's token, so it does not keep a finished
 * run's token alive.
 */
#include "analytics/facebook_sdk.h"

#include <memory>

#include "analytics/analytics_services.h"
#include "core/singleton_support.h"
#include "engine/core/log.h"

namespace FacebookSdk {
namespace {

// Initialisation belongs to one run: a new engine starts uninitialised.
std::weak_ptr<char> g_initializedRun;

}  // namespace

bool IsInitialized() {
  std::shared_ptr<char> run = singleton_support::CurrentRunToken();
  // The null test matters: with no run, an expired weak pointer also locks to null and the two
  // would compare equal.
  return run && g_initializedRun.lock() == run;
}

void Init(const std::function<void()>& onInitialized) {
  // Stored before the callback runs, because ActivateApp, when passed as that callback, checks it.
  g_initializedRun = singleton_support::CurrentRunToken();
  engine::Log::Info("Facebook SDK initialised");
  if (onInitialized) onInitialized();
}

void ActivateApp() {
  if (!IsInitialized()) {
    engine::Log::Warning("Facebook SDK: app activation before initialisation is ignored");
    return;
  }
  AnalyticsServices::Facebook().ReportEvent("fb_mobile_activate_app", {});
}

}  // namespace FacebookSdk
