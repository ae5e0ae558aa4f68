#pragma once
// The three consent panels: the consent panel ("RODO_Info"), the privacy menu with the withdraw
// button ("RODO_Privacy_Menu") and the confirmation of a withdrawal
// ("RODO_CancelConsent_Sucessfully"). The common button sound comes with every button press.
#include <functional>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"

namespace engine {
class CanvasGroup;
}

// The consent panel. It cannot be dismissed without agreeing (the back key leaves it open) and it
// survives scene loads, so the player always answers it.
class RODOInfoPanelController : public engine::Component {
 public:
  static constexpr float FADE_SECONDS = 0.3f;
  engine::Ref<engine::CanvasGroup> fadeGroup;

  void Awake() override;
  void Update() override;

  void OpenTermsOfService();
  void OpenPrivacyPolicy();
  void OnAgreeButtonPressed();
  // The back key: the panel stays.
  void OnBackAction() {}

  bool closing() const { return closing_; }

 private:
  bool closing_ = false;
};

// The privacy menu of the options screen. Its show and hide animation: `anim`, the group that
// fades and pops; the hide ends in OnEndAnimation.
class RODOPrivacyMenu : public engine::Component {
 public:
  static constexpr float ANIMATION_SECONDS = 0.25f;
  engine::Ref<engine::CanvasGroup> anim;
  std::string privacyPolicyLink;

  void Awake() override;

  void OnClickCancelConsent();
  void OnClickPrivacy();
  void OnBackAction();
  void OnEndAnimation();

 private:
  void Hide();
  bool hiding_ = false;
};

// Confirms a withdrawal, forgets the consent and, after waitSeconds, asks for it again.
class RODOCancelConsentSucessfully : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> anim;
  float waitSeconds = 1.0f;

  void Awake() override;
  void Start() override;
  // The back key: the confirmation stays.
  void OnBackAction() {}
  void OnEndAnimation();

 private:
  engine::Coroutine AskAgain();
};

// Shows a group in (alpha 0 → 1, body popping from 0.9) and out, on real time, with the
// group's touches off while it moves; `done` runs when it has finished.
void AnimateConsentPanel(engine::CanvasGroup* group, bool show, float seconds, std::function<void()> done = {});

// A button that opens the privacy settings by the region rule (RODO::OpenPrivacySettings).
class PrivacySettingsButton : public engine::Component {
 public:
  void OpenPrivacySettings();
};
