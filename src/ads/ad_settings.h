#pragma once
// The game's ad account: the network's SDK key and the three ad unit ids. Built-in values are
// the shipped account's; a build replaces them through the environment (TARVEK_ADS_SDK_KEY,
// TARVEK_ADS_INTERSTITIAL_UNIT_ID, TARVEK_ADS_REWARDED_UNIT_ID, TARVEK_ADS_BANNER_UNIT_ID). A
// value of the wrong form is refused with a warning and the built-in one kept; the SDK key is a
// secret and never written to the log.
#include <string>

struct AdSettings {
  std::string sdkKey;                // 86 letters, digits, "-" and "_"
  std::string interstitialAdUnitId;  // 16 lowercase hexadecimal digits
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;

  static AdSettings BuiltIn();
  static AdSettings FromEnvironment();

  static bool IsSdkKeyForm(const std::string& key);
  static bool IsAdUnitIdForm(const std::string& id);
};
