/*
 * Makes the win and lose panels usable from templates by tying strings to member pointers. Each
 * panel comes as two components, one for its content and buttons and one for its animation, and
 * each pair has its own helper. Field entries are values a template fills in, and Operation
 * entries are methods it can call by name. The strings are what templates refer to, so changing
 * one breaks the templates that use it.
 */
#include "ui/end_panels_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_lose_panel.h"
#include "ui/ui_lose_panel_animation.h"
#include "ui/ui_win_panel.h"
#include "ui/ui_win_panel_animation.h"

namespace {

void RegisterWinPanel() {
  using namespace engine;
  using W = UI_WinPanel;
  // The Param names follow the order of the arguments to Initialize, so a change to that method's
  // parameters has to be repeated here. The two transforms and buttons that get animated are
  // listed again, under other names, on the animation component below.
  RegisterComponent<W>("UI_WinPanel")
      .Field("ModeUnlockedFactory", &W::ModeUnlockedFactory)
      .Field("animationController", &W::animationController)
      .Field("levelText", &W::levelText)
      .Field("skullText", &W::skullText)
      .Field("coinsText", &W::coinsText)
      .Field("modeUnlockedPanel", &W::modeUnlockedPanel)
      .Field("characterView", &W::characterView)
      .Field("winAudio", &W::winAudio)
      .Field("ModeIcon", &W::ModeIcon)
      .Field("modePercentText", &W::modePercentText)
      .Field("modePercentImage", &W::modePercentImage)
      .Field("NextButton", &W::NextButton)
      .Field("DoubleCoinsButton", &W::DoubleCoinsButton)
      .Field("animationTime", &W::animationTime)
      .Operation("Initialize", &W::Initialize, {Param("worldId"), Param("coins"), Param("skulls")})
      .Operation("NextButtonPressed", &W::NextButtonPressed)
      .Operation("DoubleTheCoins", &W::DoubleTheCoins)
      .Operation("PlayNextLevel", &W::PlayNextLevel);
  using A = UI_WinPanelAnimation;
  // The timings come in four pairs of a Time and a Delay: fading, label, buttons and ClearWin.
  // Besides AnimateIN, the two AnimateHalf steps can be called separately.
  RegisterComponent<A>("UI_WinPanelAnimation")
      .Field("WinAnimationName", &A::WinAnimationName)
      .Field("ShadowPanel", &A::ShadowPanel)
      .Field("WinLabel", &A::WinLabel)
      .Field("LevelLabel", &A::LevelLabel)
      .Field("ClearWin", &A::ClearWin)
      .Field("ModeSlider", &A::ModeSlider)
      .Field("CoinsTransform", &A::CoinsTransform)
      .Field("SkullsTransform", &A::SkullsTransform)
      .Field("DoubleButton", &A::DoubleButton)
      .Field("ContinueButton", &A::ContinueButton)
      .Field("FadingTime", &A::FadingTime)
      .Field("FadingDelay", &A::FadingDelay)
      .Field("ScalingLabelTime", &A::ScalingLabelTime)
      .Field("ScalingLabelDelay", &A::ScalingLabelDelay)
      .Field("ScalingButtonsTime", &A::ScalingButtonsTime)
      .Field("ScalingButtonsDelay", &A::ScalingButtonsDelay)
      .Field("ScalingClearWinTime", &A::ScalingClearWinTime)
      .Field("ScalingClearWinDelay", &A::ScalingClearWinDelay)
      .Field("characterPrefab", &A::characterPrefab)
      .Operation("AnimateIN", &A::AnimateIN)
      .Operation("AnimateHalf_1", &A::AnimateHalf_1)
      .Operation("AnimateHalf_2", &A::AnimateHalf_2);
}

void RegisterLosePanel() {
  using namespace engine;
  using L = UI_LosePanel;
  // Initialize takes a level and a type here, not the world, coins and skulls of the win panel, so
  // a call written for one panel does not fit the other.
  RegisterComponent<L>("UI_LosePanel")
      .Field("skipBtn", &L::skipBtn)
      .Field("PanelAnimator", &L::PanelAnimator)
      .Field("levelText", &L::levelText)
      .Field("LoseAudio", &L::LoseAudio)
      .Operation("Initialize", &L::Initialize, {Param("levelId"), Param("type")})
      .Operation("SkipButtonPressed", &L::SkipButtonPressed);
  using A = UI_LosePanelAnimation;
  // Several strings, such as ShadowPanel and FadingTime, repeat those of the win animation without
  // a clash, as they belong to this component's own chain. Note characterPrefabs, plural, where
  // the win side has characterPrefab.
  RegisterComponent<A>("UI_LosePanelAnimation")
      .Field("LoseAnimationName", &A::LoseAnimationName)
      .Field("ShadowPanel", &A::ShadowPanel)
      .Field("LoseLabel", &A::LoseLabel)
      .Field("LevelLabel", &A::LevelLabel)
      .Field("PlayerRenderer", &A::PlayerRenderer)
      .Field("FadingTime", &A::FadingTime)
      .Field("FadingDelay", &A::FadingDelay)
      .Field("ScalingLabelTime", &A::ScalingLabelTime)
      .Field("ScalingLabelDelay", &A::ScalingLabelDelay)
      .Field("ScalingRendererTime", &A::ScalingRendererTime)
      .Field("ScalingRendererDelay", &A::ScalingRendererDelay)
      .Field("characterPrefabs", &A::characterPrefabs)
      .Operation("AnimateIN", &A::AnimateIN);
}

}  // namespace

void RegisterEndPanelComponents() {
  RegisterWinPanel();
  RegisterLosePanel();
}
