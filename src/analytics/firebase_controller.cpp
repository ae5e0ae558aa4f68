/*
 * Publishes the live component through a static pointer and turns each revenue report into one
 * purchase event. Instance is set in Awake and cleared in OnDestroy, so callers must expect null
 * outside that span.
 */
#include "analytics/firebase_controller.h"

#include "analytics/analytics_services.h"
#include "engine/object/engine.h"

void FirebaseController::Awake() {
  Instance = this;
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void FirebaseController::OnDestroy() {
  // Only the current holder clears the pointer: if a second controller has taken over in its own
  // Awake, destroying the older one must leave the newer one reachable.
  if (Instance == this) Instance = nullptr;
}

void FirebaseController::AdRevenueEvent(const std::string& adUnitIdentifier, const std::string& currency,
                                        const std::string& networkName, double value, const std::string& placement,
                                        const std::string& location) {
  AnalyticsServices::Firebase().ReportEvent("purchase", {{"adUnitIdentifier", adUnitIdentifier},
                                                         {"currency", currency},
                                                         {"networkName", networkName},
                                                         {"value", value},
                                                         {"location", location},
                                                         {"placement", placement}});
}
