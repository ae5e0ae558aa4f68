/*
 * Chooses the ad account values for a run. FromEnvironment starts from the built-in set and lets
 * each variable replace its own field if the text passes that field's form check, so a bad value
 * in one leaves the others untouched.
 */
#include "ads/ad_settings.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace {

bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The environment's value when it has the right form; the message never repeats a secret.
void Override(const char* name, bool (*isForm)(const std::string&), bool secret, std::string& value) {
  const char* text = std::getenv(name);
  // An unset variable and an empty one are treated alike: the built-in value stays and no warning
  // is logged.
  if (!text || !*text) return;
  if (isForm(text)) {
    value = text;
    return;
  }
  // Only the non-secret branch quotes the rejected text; the secret one names just the variable.
  engine::Log::Warning(secret ? std::string(name) + ": not of the expected form; the built-in value is used"
                              : std::string(name) + ": '" + text + "' is not of the expected form; the built-in value is used");
}

}  // namespace

AdSettings AdSettings::BuiltIn() {
  AdSettings s;
  s.sdkKey = "7viRXAr7KqFwV52UVeGOQIxNlac1LiayjrFZA0Hw-RDe2OAPZZqBKRCK_Z1IyYLSWFGiTiEPzeUFuLsOu5azZC";
  s.interstitialAdUnitId = "ca0d367e8a299310";
  s.rewardedAdUnitId = "cdfb72d73cbb4958";
  s.bannerAdUnitId = "0158534011e6c90b";
  return s;
}

AdSettings AdSettings::FromEnvironment() {
  AdSettings s = BuiltIn();
  // The third argument marks this value as secret, which keeps its text out of the warning.
  Override("TARVEK_ADS_SDK_KEY", &IsSdkKeyForm, true, s.sdkKey);
  Override("TARVEK_ADS_INTERSTITIAL_UNIT_ID", &IsAdUnitIdForm, false, s.interstitialAdUnitId);
  Override("TARVEK_ADS_REWARDED_UNIT_ID", &IsAdUnitIdForm, false, s.rewardedAdUnitId);
  Override("TARVEK_ADS_BANNER_UNIT_ID", &IsAdUnitIdForm, false, s.bannerAdUnitId);
  return s;
}

bool AdSettings::IsSdkKeyForm(const std::string& key) {
  // The length is compared first, so a key of 85 or 87 characters fails without its characters
  // being examined.
  return key.size() == 86 && std::all_of(key.begin(), key.end(), IsKeyChar);
}

bool AdSettings::IsAdUnitIdForm(const std::string& id) {
  // Uppercase digits are refused: sixteen characters from 0-9 and a-f pass, but one "A" among them
  // fails the whole id.
  return id.size() == 16 && std::all_of(id.begin(), id.end(), IsLowerHex);
}
