/*
 * Describes the shared panel components to the template system: for each type its name, the fields
 * a template may set, the events it may react to and the operations it may call. The quoted
 * strings are the names that templates use, so changing one breaks the templates that mention it,
 * while a C++ member can be renamed freely as long as its string stays. Nothing is created here;
 * the functions only fill the registry, enums first.
 */
#include "ui/panels_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/back_action_listener.h"
#include "ui/back_manager.h"
#include "ui/canvas_panel_animation.h"
#include "ui/currency_panel.h"
#include "ui/pop_up_panel_animator.h"
#include "ui/progress_bar.h"
#include "ui/small_panel_behavior.h"
#include "ui/ui_button_change_sprite_on_interactable.h"
#include "ui/ui_money_panel.h"

namespace {

void RegisterEases() {
  // The names come without values, so their position in the list is what ties them to the enum:
  // Linear is at 0, InSine at 1, InBack at 25. A new ease has to go into the same place in both,
  // or every later name shifts.
  engine::RegisterEnum<engine::Ease>(
      "Ease",
      {"Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
       "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
       "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",  "OutElastic",
       "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce"});
}

void RegisterBackNavigation() {
  using namespace engine;
  // The delay can be tuned from a template, and InvokeBackAction lets a template's event trigger
  // the back action.
  RegisterComponent<BackManager>("BackManager")
      .Field("callbackDelay", &BackManager::callbackDelay)
      .Operation("InvokeBackAction", &BackManager::InvokeBackAction);
  // The event and the operation differ only in the case of their first letter: onBackAction is
  // what a template reacts to, OnBackAction is what it calls.
  RegisterComponent<BackActionListener>("BackActionListener")
      .Event("onBackAction", &BackActionListener::onBackAction)
      .Operation("OnBackAction", &BackActionListener::OnBackAction);
  // Only an operation is exposed, so a template has nothing to set on this component.
  RegisterComponent<BackActionCaller>("BackActionCaller")
      .Operation("CallBackAction", &BackActionCaller::CallBackAction);
}

void RegisterAnimators() {
  using namespace engine;
  using C = CanvasPanelAnimation;
  // The fields cover both end positions, the eases and the timing, so each panel can be tuned in
  // its template without code. SetAnimationProgress and SetInteractable take an argument, so their
  // parameter is registered by name along with a value of the matching type, a float and a bool.
  RegisterComponent<C>("CanvasPanelAnimation")
      .Field("content", &C::content)
      .Field("visibleAnchoredPosition", &C::visibleAnchoredPosition)
      .Field("hidedAnchoredPosition", &C::hidedAnchoredPosition)
      .Field("fadeInEaseType", &C::fadeInEaseType)
      .Field("fadeOutEaseType", &C::fadeOutEaseType)
      .Field("visibleOnStart", &C::visibleOnStart)
      .Field("showOnStart", &C::showOnStart)
      .Field("destroyOnHide", &C::destroyOnHide)
      .Field("animationTime", &C::animationTime)
      .Field("delay", &C::delay)
      .Field("alphaAnimationScale", &C::alphaAnimationScale)
      .Field("minimalAnimationScale", &C::minimalAnimationScale)
      .Field("maximalAnimationScale", &C::maximalAnimationScale)
      .Field("ignoreTimeScale", &C::ignoreTimeScale)
      .Event("OnPanelHide", &C::OnPanelHide)
      .Event("OnPanelShow", &C::OnPanelShow)
      .Operation("FadeIn", &C::FadeIn)
      .Operation("FadeOut", &C::FadeOut)
      .Operation("SetAnimationProgress", &C::SetAnimationProgress, {Param("p", 1.0f)})
      .Operation("SetInteractable", &C::SetInteractable, {Param("value", true)});
  using P = PopUpPanelAnimator;
  // The content's starting height isn't exposed, so from a template the content grows from the
  // component's own value, 0. The canvas groups aren't exposed either, as SetStartingValues finds
  // them through the transforms registered here.
  RegisterComponent<P>("PopUpPanelAnimator")
      .Field("exitButtonTransform", &P::exitButtonTransform)
      .Field("panelTransform", &P::panelTransform)
      .Field("panelContentTransform", &P::panelContentTransform)
      .Field("backgroundTransform", &P::backgroundTransform)
      .Field("panelStartingPos", &P::panelStartingPos)
      .Operation("SetStartingValues", &P::SetStartingValues)
      .Operation("AppearPopUp", &P::AppearPopUp)
      .Operation("DisappearPopUp", &P::DisappearPopUp)
      .Operation("Show", &P::Show);
  // The order matches the enum's values, Destroy 0 and Disable 1. The enum is registered ahead of
  // the component whose closeType field uses it.
  RegisterEnum<SmallPanelBehavior::CloseType>("SmallPanelBehavior.CloseType", {"Destroy", "Disable"});
  // A template that leaves closeType out gets the member's default, Destroy. OnBackAction simply
  // calls Close, so binding either one has the same effect.
  RegisterComponent<SmallPanelBehavior>("SmallPanelBehavior")
      .Field("closeType", &SmallPanelBehavior::closeType)
      .Field("backgroundImage", &SmallPanelBehavior::backgroundImage)
      .Field("panelTransform", &SmallPanelBehavior::panelTransform)
      .Operation("Open", &SmallPanelBehavior::Open)
      .Operation("Close", &SmallPanelBehavior::Close)
      .Operation("OnBackAction", &SmallPanelBehavior::OnBackAction);
}

void RegisterWidgets() {
  using namespace engine;
  // The panel offers two events and no fields, so a template can only attach reactions to changes
  // of coins or gems.
  RegisterComponent<CurrencyPanel>("CurrencyPanel")
      .Event("onCoinsChanged", &CurrencyPanel::onCoinsChanged)
      .Event("onGemsChanged", &CurrencyPanel::onGemsChanged);
  // The amount is registered with an integer value, unlike the float parameters of the other
  // operations.
  RegisterComponent<UI_MoneyPanel>("UI_MoneyPanel")
      .Field("moneyText", &UI_MoneyPanel::moneyText)
      .Field("refreshLayout", &UI_MoneyPanel::refreshLayout)
      .Operation("SetValue", &UI_MoneyPanel::SetValue, {Param("amount", 0)});
  // A record is a plain group of values without a component's life of its own; it is registered
  // before the component below.
  RegisterRecord<SpritesPair>("SpritesPair")
      .Field("unlocked", &SpritesPair::unlocked)
      .Field("locked", &SpritesPair::locked);
  RegisterComponent<UIButton_ChangeSpriteOnInteractable>("UIButton_ChangeSpriteOnInteractable")
      .Field("button", &UIButton_ChangeSpriteOnInteractable::button)
      .Field("sprites", &UIButton_ChangeSpriteOnInteractable::sprites);
  // The two parameter values repeat the component's default range, 0 to 1. UpdateValue has an
  // empty body, so binding it has no visible effect.
  RegisterComponent<ProgressBar>("ProgressBar")
      .Field("range", &ProgressBar::range)
      .Operation("SetRange", &ProgressBar::SetRange, {Param("min", 0.0f), Param("max", 1.0f)})
      .Operation("UpdateValue", &ProgressBar::UpdateValue);
}

}  // namespace

// Eases go in first so that the enum is known before the animators' fields are described. Call
// this before building templates that name any of these types.
void RegisterPanelComponents() {
  RegisterEases();
  RegisterBackNavigation();
  RegisterAnimators();
  RegisterWidgets();
}
