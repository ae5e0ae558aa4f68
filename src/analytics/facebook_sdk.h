#pragma once
// Our stand-in for the social network's SDK: it must be initialised once per run before it can
// report app activations ("fb_mobile_activate_app" lines in "analytics_facebook.jsonl").
#include <functional>

namespace FacebookSdk {

bool IsInitialized();
// Initialises the SDK and then calls onInitialized (at once: there is nothing to wait for here).
void Init(const std::function<void()>& onInitialized);
void ActivateApp();

}  // namespace FacebookSdk
