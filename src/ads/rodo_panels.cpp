/*
 * Runs the panels through which consent is given, reviewed and withdrawn. Agreeing stores the
 * consent, raises the event and fades the consent panel out. Withdrawing from the privacy menu
 * opens a confirmation, which clears the stored consent and after a wait brings the consent panel
 * back. The three panels register as back actions in Awake and unregister in OnDestroy.
 */
#include "ads/rodo_panels.h"

#include "ads/rodo.h"
#include "audio/audio_controller.h"
#include "core/globals.h"
#include "engine/assets/templates.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/browser.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "save/user_preferences.h"
#include "ui/back_manager.h"
#include "ui/pop_up_panel_animator.h"

namespace {

// How long the pop-up animator takes to leave.
constexpr float kPopUpLeaveSeconds = 0.7f;

void RegisterBack(IBackAction* action) {
  if (BackManager* manager = BackManager::instance()) manager->RegisterObject(action);
}

// Runs twice for the privacy menu, from OnEndAnimation and again from OnDestroy, so removing an
// absent action has to stay harmless.
void UnregisterBack(IBackAction* action) {
  if (BackManager* manager = BackManager::Existing()) manager->UnregisterObject(action);
}

void PlayButtonSound() {
  if (AudioController* audio = AudioController::instance) audio->PlayButtonSound();
}

void SetConsent(bool accepted) {
  if (UserPreferences* prefs = UserPreferences::instance()) {
    prefs->playerData.RODOAccepted = accepted;
    prefs->Save();
  }
}

// Takes a pointer to a member, so the link is read from Globals at the moment of the press.
void OpenGlobalsLink(std::string Globals::*link) {
  if (Globals* globals = Globals::instance()) engine::Browser::OpenURL(globals->*link);
}

}  // namespace

// ---- consent panel

void RODOInfoPanelController::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
  RegisterBack(this);
  if (engine::CanvasGroup* group = fadeGroup.get()) {
    group->alpha = 0.0f;
    // The tween holds a Ref and tests it at each step, as a raw pointer could dangle if the group
    // went during the fade.
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tweens::To(0.0f, 1.0f, FADE_SECONDS, [ref](float v) {
      if (engine::CanvasGroup* g = ref.get()) g->alpha = v;
    })
        .SetIgnoreTimeScale(true)
        .SetLink(group);
  }
}

void RODOInfoPanelController::Update() {
  // Touches count only once the panel can be read, and never again once it closes.
  if (engine::CanvasGroup* group = fadeGroup.get()) group->interactable = !closing_ && group->alpha > 0.9f;
}

void RODOInfoPanelController::OnDestroy() { UnregisterBack(this); }

void RODOInfoPanelController::OpenTermsOfService() { OpenGlobalsLink(&Globals::termsOfServiceLink); }

void RODOInfoPanelController::OpenPrivacyPolicy() { OpenGlobalsLink(&Globals::privacyPolicyLink); }

void RODOInfoPanelController::OnAgreeButtonPressed() {
  if (closing_) return;
  // Set before anything else so that a second press cannot store the consent and raise the event
  // again.
  closing_ = true;
  // Stored before the event, so a listener that reads the preferences already finds the consent
  // there.
  SetConsent(true);
  RODO::OnRODOAccepted.Raise();
  if (engine::CanvasGroup* group = fadeGroup.get()) {
    // Blocks the group now instead of at the next Update.
    group->interactable = false;
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tweens::To(group->alpha, 0.0f, FADE_SECONDS, [ref](float v) {
      if (engine::CanvasGroup* g = ref.get()) g->alpha = v;
    })
        .SetIgnoreTimeScale(true)
        .SetLink(group);
  }
  engine::Destroy(gameObject(), FADE_SECONDS);
}

// ---- privacy menu

void RODOPrivacyMenu::Awake() {
  RegisterBack(this);
  if (PopUpPanelAnimator* animator = anim.get()) animator->Show();
}

void RODOPrivacyMenu::OnDestroy() { UnregisterBack(this); }

void RODOPrivacyMenu::OnClickCancelConsent() {
  if (!RODO::IsInEuropeanUnion() || hiding_) return;
  PlayButtonSound();
  // Only Globals hears of the withdrawal here; the stored flag is cleared in the confirmation's
  // Start.
  RODO::OnRodoWithhold();
  engine::Templates::Instantiate(RODO::CANCEL_CONSENT_PATH);
  Hide();
}

void RODOPrivacyMenu::OnClickPrivacy() {
  PlayButtonSound();
  engine::Browser::OpenURL(privacyPolicyLink);
}

void RODOPrivacyMenu::OnBackAction() {
  // The menu stays registered while it animates away, so back presses still arrive and are dropped
  // here.
  if (hiding_) return;
  PlayButtonSound();
  Hide();
}

void RODOPrivacyMenu::Hide() {
  if (hiding_) return;
  hiding_ = true;
  PopUpPanelAnimator* animator = anim.get();
  if (!animator) return OnEndAnimation();
  animator->DisappearPopUp();
  // The menu is passed as a parameter, which the coroutine keeps in its own frame. A capture would
  // live in the temporary lambda, gone by the time the wait ends.
  StartCoroutine([](RODOPrivacyMenu* menu) -> engine::Coroutine {
    co_await engine::WaitForSeconds{kPopUpLeaveSeconds};
    menu->OnEndAnimation();
  }(this));
}

void RODOPrivacyMenu::OnEndAnimation() {
  UnregisterBack(this);
  engine::Destroy(gameObject());
}

// ---- withdrawal confirmation

void RODOCancelConsentSucessfully::Awake() {
  // Kept across scenes so that a scene change during the wait does not lose the renewed question.
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
  RegisterBack(this);
  if (PopUpPanelAnimator* animator = anim.get()) animator->Show();
}

void RODOCancelConsentSucessfully::OnDestroy() { UnregisterBack(this); }

void RODOCancelConsentSucessfully::Start() {
  SetConsent(false);
  StartCoroutine(AskAgain());
}

engine::Coroutine RODOCancelConsentSucessfully::AskAgain() {
  co_await engine::WaitForSeconds{waitSeconds};
  // Opened directly and before this panel leaves, so with an animator the two overlap for the 0.7
  // seconds of its departure.
  engine::Templates::Instantiate(RODO::INFO_PANEL_PATH);
  if (PopUpPanelAnimator* animator = anim.get()) {
    animator->DisappearPopUp();
    co_await engine::WaitForSeconds{kPopUpLeaveSeconds};
  }
  OnEndAnimation();
}

void RODOCancelConsentSucessfully::OnEndAnimation() { engine::Destroy(gameObject()); }

void PrivacySettingsButton::OpenPrivacySettings() { RODO::OpenPrivacySettings(); }
