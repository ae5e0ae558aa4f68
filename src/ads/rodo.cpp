/*
 * Finds out whether the player has to be asked for consent and passes the answer on. Consent and
 * its withdrawal go to Globals, and OnRODOAccepted tells the other listeners. The region test
 * decides what the privacy button opens.
 */
#include "ads/rodo.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/assets/templates.h"
#include "engine/platform/browser.h"
#include "engine/platform/locale.h"
#include "save/user_preferences.h"

engine::Event<> RODO::OnRODOAccepted{"OnRODOAccepted"};

const std::array<const char*, 27> RODO::europeanUnionRegionCodes = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "GR", "ES", "NL", "IE",
    "LT", "LU", "LV", "MT", "DE", "PL", "PT", "RO", "SK", "SI", "SE", "HU", "IT"};

bool RODO::IsEuropeanUnionRegion(const std::string& regionCode) {
  // Compares the text, not the pointers, and minds the case: "PL" matches, "pl" and an empty code
  // do not.
  return std::any_of(europeanUnionRegionCodes.begin(), europeanUnionRegionCodes.end(),
                     [&](const char* code) { return regionCode == code; });
}

bool RODO::IsInEuropeanUnion() { return IsEuropeanUnionRegion(engine::Locale::RegionCode()); }

void RODO::TryOpenRODOPanel() {
  UserPreferences* prefs = UserPreferences::instance();
  if (prefs && !prefs->playerData.RODOAccepted) {
    engine::Templates::Instantiate(INFO_PANEL_PATH);
    return;
  }
  // Globals is told before the event is raised, so listeners run after it has handled the consent.
  OnRodoAccepted();
  OnRODOAccepted.Raise();
}

void RODO::OnRodoAccepted() {
  if (Globals* globals = Globals::instance()) globals->OnRodoAccepted();
}

void RODO::OnRodoWithhold() {
  if (Globals* globals = Globals::instance()) globals->OnRodoConsentWithhold();
}

void RODO::OpenPrivacySettings() {
  if (IsInEuropeanUnion()) {
    engine::Templates::Instantiate(PRIVACY_MENU_PATH);
  } else if (Globals* globals = Globals::instance()) {
    engine::Browser::OpenURL(globals->privacyPolicyLink);
  }
}
