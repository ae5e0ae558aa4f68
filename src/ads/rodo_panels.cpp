#include "ads/rodo_panels.h"

#include "ads/rodo.h"
#include "core/globals.h"
#include "engine/assets/templates.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/browser.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "save/user_preferences.h"

namespace {

void SetConsent(bool accepted) {
  if (UserPreferences* prefs = UserPreferences::instance()) {
    prefs->playerData.RODOAccepted = accepted;
    prefs->Save();
  }
}

void OpenGlobalsLink(std::string Globals::*link) {
  if (Globals* globals = Globals::instance()) engine::Browser::OpenURL(globals->*link);
}

}  // namespace

void AnimateConsentPanel(engine::CanvasGroup* group, bool show, float seconds, std::function<void()> done) {
  if (!group) {
    if (done) done();
    return;
  }
  engine::Transform* body = group->transform();
  group->interactable = false;
  const float from = show ? 0.0f : 1.0f;
  const float to = show ? 1.0f : 0.0f;
  group->alpha = from;
  engine::Ref<engine::CanvasGroup> ref(group);
  engine::Tweens::To(from, to, seconds,
                     [ref, body](float v) {
                       if (engine::CanvasGroup* g = ref.get()) {
                         g->alpha = v;
                         const float scale = 0.9f + 0.1f * v;
                         body->SetLocalScale({scale, scale});
                       }
                     })
      .SetEase(show ? engine::Ease::OutBack : engine::Ease::InQuad)
      .SetIgnoreTimeScale(true)
      .SetLink(group)
      .OnComplete([ref, show, done] {
        if (engine::CanvasGroup* g = ref.get()) g->interactable = show;
        if (done) done();
      });
}

// ---- consent panel

void RODOInfoPanelController::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
  if (engine::CanvasGroup* group = fadeGroup.get()) {
    group->alpha = 0.0f;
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

void RODOInfoPanelController::OpenTermsOfService() { OpenGlobalsLink(&Globals::termsOfServiceLink); }

void RODOInfoPanelController::OpenPrivacyPolicy() { OpenGlobalsLink(&Globals::privacyPolicyLink); }

void RODOInfoPanelController::OnAgreeButtonPressed() {
  if (closing_) return;
  closing_ = true;
  SetConsent(true);
  RODO::OnRODOAccepted.Raise();
  if (engine::CanvasGroup* group = fadeGroup.get()) {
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

void RODOPrivacyMenu::Awake() { AnimateConsentPanel(anim.get(), true, ANIMATION_SECONDS); }

void RODOPrivacyMenu::OnClickCancelConsent() {
  if (!RODO::IsInEuropeanUnion() || hiding_) return;
  RODO::OnRodoWithhold();
  engine::Templates::Instantiate(RODO::CANCEL_CONSENT_PATH);
  Hide();
}

void RODOPrivacyMenu::OnClickPrivacy() { engine::Browser::OpenURL(privacyPolicyLink); }

void RODOPrivacyMenu::OnBackAction() { Hide(); }

void RODOPrivacyMenu::Hide() {
  if (hiding_) return;
  hiding_ = true;
  AnimateConsentPanel(anim.get(), false, ANIMATION_SECONDS, [self = engine::Ref<RODOPrivacyMenu>(this)] {
    if (RODOPrivacyMenu* menu = self.get()) menu->OnEndAnimation();
  });
}

void RODOPrivacyMenu::OnEndAnimation() { engine::Destroy(gameObject()); }

// ---- withdrawal confirmation

void RODOCancelConsentSucessfully::Awake() {
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
  AnimateConsentPanel(anim.get(), true, RODOPrivacyMenu::ANIMATION_SECONDS);
}

void RODOCancelConsentSucessfully::Start() {
  SetConsent(false);
  StartCoroutine(AskAgain());
}

engine::Coroutine RODOCancelConsentSucessfully::AskAgain() {
  co_await engine::WaitForSeconds{waitSeconds};
  engine::Templates::Instantiate(RODO::INFO_PANEL_PATH);
  AnimateConsentPanel(anim.get(), false, RODOPrivacyMenu::ANIMATION_SECONDS,
                      [self = engine::Ref<RODOCancelConsentSucessfully>(this)] {
                        if (RODOCancelConsentSucessfully* panel = self.get()) panel->OnEndAnimation();
                      });
}

void RODOCancelConsentSucessfully::OnEndAnimation() { engine::Destroy(gameObject()); }

void PrivacySettingsButton::OpenPrivacySettings() { RODO::OpenPrivacySettings(); }
