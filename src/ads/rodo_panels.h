#pragma once
// The three consent panels: the consent panel ("RODO_Info"), the privacy menu with the withdraw
// button ("RODO_Privacy_Menu") and the confirmation of a withdrawal
// ("RODO_CancelConsent_Sucessfully"). The common button sound comes with every button press.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"
#include "ui/i_back_action.h"

namespace engine {
class CanvasGroup;
}
class PopUpPanelAnimator;

// The consent panel. It cannot be dismissed without agreeing (the back key leaves it open) and it
// survives scene loads, so the player always answers it.
class RODOInfoPanelController : public engine::Component, public IBackAction {
 public:
  static constexpr float FADE_SECONDS = 0.3f;
  engine::Ref<engine::CanvasGroup> fadeGroup;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OpenTermsOfService();
  void OpenPrivacyPolicy();
  void OnAgreeButtonPressed();
  // The back key: the panel stays.
  void OnBackAction() override {}

  bool closing() const { return closing_; }

 private:
  bool closing_ = false;
};

// The privacy menu of the options screen. It pops in and out with its `anim`; the way out ends
// in OnEndAnimation.
class RODOPrivacyMenu : public engine::Component, public IBackAction {
 public:
  engine::Ref<PopUpPanelAnimator> anim;
  std::string privacyPolicyLink;

  void Awake() override;
  void OnDestroy() override;

  void OnClickCancelConsent();
  void OnClickPrivacy();
  // The back key and the menu's close button.
  void OnBackAction() override;
  void OnEndAnimation();

 private:
  void Hide();
  bool hiding_ = false;
};

// Confirms a withdrawal, forgets the consent and, after waitSeconds, asks for it again. The back
// key leaves it alone.
class RODOCancelConsentSucessfully : public engine::Component, public IBackAction {
 public:
  engine::Ref<PopUpPanelAnimator> anim;
  float waitSeconds = 1.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnBackAction() override {}
  void OnEndAnimation();

 private:
  engine::Coroutine AskAgain();
};

// A button that opens the privacy settings by the region rule (RODO::OpenPrivacySettings).
class PrivacySettingsButton : public engine::Component {
 public:
  void OpenPrivacySettings();
};
