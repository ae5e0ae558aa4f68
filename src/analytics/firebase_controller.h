#pragma once
// Reports ad revenue to the revenue-analytics service. Kept across scene changes; the ad network
// back-end reaches it through Instance for every paid impression.
#include <string>

#include "engine/object/component.h"

class FirebaseController : public engine::Component {
 public:
  static inline FirebaseController* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // The service's purchase event ("purchase") with the six parameters in this order.
  void AdRevenueEvent(const std::string& adUnitIdentifier, const std::string& currency, const std::string& networkName,
                      double value, const std::string& placement, const std::string& location);
};
