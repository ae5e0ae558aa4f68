/*
 * Binds each component type to the name that templates use for it, so a changed string must match
 * the template data.
 */
#include "analytics/analytics_registry.h"

#include "analytics/facebook_analytics_controller.h"
#include "analytics/firebase_controller.h"
#include "engine/assets/component_registration.h"

void RegisterAnalyticsComponents() {
  using namespace engine;
  RegisterComponent<FirebaseController>("FirebaseController");
  RegisterComponent<FacebookAnalyticsController>("FacebookAnalyticsController");
}
