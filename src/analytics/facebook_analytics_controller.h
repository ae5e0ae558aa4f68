#pragma once
// Keeps the social network's SDK initialised and reports an app activation at creation and each
// time the application comes back from a pause. Kept across scene changes.
#include "engine/object/component.h"

class FacebookAnalyticsController : public engine::Component {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  static void InitOrActivate();
};
