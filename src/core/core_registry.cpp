/*
 * Ties names in text to C++ enums, members and functions, so that authored data and console
 * commands can reach them. Enum tables go in first, then the SimpleTween record, then the Globals
 * component with its settings and operations. Each name is a string written separately from the
 * member it stands for, so the compiler checks the member but not the spelling. A renamed member
 * can keep its old string, and then data that uses the old name still matches.
 */
#include "core/core_registry.h"

#include "core/game_mode.h"
#include "core/globals.h"
#include "core/lose_type.h"
#include "engine/assets/component_registration.h"
#include "engine/tween/easings.h"
#include "util/simple_tween.h"

void RegisterCoreComponents() {
  using namespace engine;
  // The list carries no numbers, so names pair with enumerators by position. A mode inserted in
  // the middle of the enum needs its name at the same place here, or later names shift by one.
  RegisterEnum<GameMode>("GameMode", {"Non", "Standard", "Bombs", "Kunais", "Count"});
  RegisterEnum<LoseType>("LoseType", {"TarvekDead", "HostageDead"});
  // Linear comes first, followed by ten families in the fixed order In, Out, InOut, which makes 31
  // names. Counting from 0, family f starts at 1 + 3f: Sine is family 4, so SineEaseIn is 13 and
  // SineEaseOut is 14. A new curve must keep the order of the Functions enum.
  RegisterEnum<Easings::Functions>("Easings.Functions", {"Linear",
                                                         "QuadraticEaseIn",
                                                         "QuadraticEaseOut",
                                                         "QuadraticEaseInOut",
                                                         "CubicEaseIn",
                                                         "CubicEaseOut",
                                                         "CubicEaseInOut",
                                                         "QuarticEaseIn",
                                                         "QuarticEaseOut",
                                                         "QuarticEaseInOut",
                                                         "QuinticEaseIn",
                                                         "QuinticEaseOut",
                                                         "QuinticEaseInOut",
                                                         "SineEaseIn",
                                                         "SineEaseOut",
                                                         "SineEaseInOut",
                                                         "CircularEaseIn",
                                                         "CircularEaseOut",
                                                         "CircularEaseInOut",
                                                         "ExponentialEaseIn",
                                                         "ExponentialEaseOut",
                                                         "ExponentialEaseInOut",
                                                         "ElasticEaseIn",
                                                         "ElasticEaseOut",
                                                         "ElasticEaseInOut",
                                                         "BackEaseIn",
                                                         "BackEaseOut",
                                                         "BackEaseInOut",
                                                         "BounceEaseIn",
                                                         "BounceEaseOut",
                                                         "BounceEaseInOut"});

  // A record exposes data only: these five fields and no operations. A member added to SimpleTween
  // stays out of reach of authored data until it gets a line here.
  RegisterRecord<SimpleTween>("SimpleTween")
      .Field("time", &SimpleTween::time)
      .Field("from", &SimpleTween::from)
      .Field("to", &SimpleTween::to)
      .Field("delay", &SimpleTween::delay)
      .Field("easeFunction", &SimpleTween::easeFunction);

  // Fields are settings stored on a Globals object. Operation entries are member functions and
  // need such an object, while StaticOperation entries can run without one. Each Param names one
  // argument, so the list must match the function's signature; PrintLevel takes none. Mind the
  // letter case of the link names: ourGamesLink_IOS but rateAppLink_iOS.
  RegisterComponent<Globals>("Globals")
      .Field("privacyPolicyLink", &Globals::privacyPolicyLink)
      .Field("termsOfServiceLink", &Globals::termsOfServiceLink)
      .Field("ourGamesLink_Android", &Globals::ourGamesLink_Android)
      .Field("ourGamesLink_IOS", &Globals::ourGamesLink_IOS)
      .Field("ourGamesLink", &Globals::ourGamesLink)
      .Field("rateAppLink_iOS", &Globals::rateAppLink_iOS)
      .Field("rateAppLink_Android", &Globals::rateAppLink_Android)
      .Field("rateAppLink", &Globals::rateAppLink)
      .Field("rateAppPanelFirstAppearAfterSeconds", &Globals::rateAppPanelFirstAppearAfterSeconds)
      .Field("rateAppPanelShowFrequencyHours", &Globals::rateAppPanelShowFrequencyHours)
      .Field("restartAdsFrequency", &Globals::restartAdsFrequency)
      .Field("showAdsFirstAppearAfterLevel", &Globals::showAdsFirstAppearAfterLevel)
      .Field("AdDelay", &Globals::AdDelay)
      .Field("shopPanelRatio", &Globals::shopPanelRatio)
      .Field("shopPanelAfter", &Globals::shopPanelAfter)
      .Field("winMoney", &Globals::winMoney)
      .Operation("OnRodoAccepted", &Globals::OnRodoAccepted)
      .Operation("OnRodoConsentWithhold", &Globals::OnRodoConsentWithhold)
      // The console's "unlock_all", "level", "allow_ads" and "allow_ui".
      .StaticOperation("SetUnlockAll", &Globals::SetUnlockAll, {Param("value")})
      .StaticOperation("PrintLevel", &Globals::PrintLevel)
      .StaticOperation("AllowAds", &Globals::AllowAds, {Param("value")})
      .StaticOperation("SetUIVisibility", &Globals::SetUIVisibility, {Param("value")});
}
