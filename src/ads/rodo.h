#pragma once
// RODO: the player's consent to personalised ads and data processing. The ad back-end asks for
// the consent panel at start-up; players in the European Union may withdraw consent later from
// the options screen, which shows the panel again.
#include <array>
#include <string>

#include "engine/core/event.h"

class RODO {
 public:
  static constexpr const char* INFO_PANEL_PATH = "RODO_Info";
  static constexpr const char* PRIVACY_MENU_PATH = "RODO_Privacy_Menu";
  static constexpr const char* CANCEL_CONSENT_PATH = "RODO_CancelConsent_Sucessfully";

  // Consent given, now or in an earlier run.
  static engine::Event<> OnRODOAccepted;

  // The device's region code is one of the 27 member states' codes, exactly (upper case).
  static bool IsInEuropeanUnion();
  static bool IsEuropeanUnionRegion(const std::string& regionCode);

  // The consent panel unless the player already agreed; then OnRODOAccepted at once.
  static void TryOpenRODOPanel();
  static void OnRodoAccepted();
  // Consent withdrawn: the ads go on without it.
  static void OnRodoWithhold();
  // The options screen's privacy button: the privacy menu inside the European Union, where
  // consent can be withdrawn; elsewhere the privacy policy page.
  static void OpenPrivacySettings();

 private:
  static const std::array<const char*, 27> europeanUnionRegionCodes;
};
