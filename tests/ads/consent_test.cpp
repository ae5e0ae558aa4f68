// The consent question as a player meets it: at start-up where the network says consent may
// apply, answered once and remembered; withdrawn from the privacy settings inside the European
// Union, then asked again a second later.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/rodo.h"
#include "ads/rodo_panels.h"
#include "ads_run_fixture.h"
#include "core/scenes.h"
#include "engine/assets/templates.h"
#include "engine/platform/browser.h"
#include "engine/platform/local_ad_network.h"
#include "save/user_preferences.h"

namespace {

using testing_support::AdsRunTest;

// Where the consent panels' buttons are drawn on the 540x960 screen.
constexpr float kAgreeY = 262, kPanelPrivacyY = 422;
constexpr float kMenuWithdrawY = 390, kMenuCloseY = 285;
constexpr float kCentreX = 270;

// Adds to the run fixture the checks on the consent state and a button that opens the privacy
// settings.
class ConsentTest : public AdsRunTest {
 protected:
  // The panel counts as open until its object is removed, which includes the time it takes to fade
  // out.
  bool ConsentPanelOpen() const { return Find<RODOInfoPanelController>() != nullptr; }
  // Asks for the preferences on each call, because every Launch starts a new run and a kept
  // pointer could belong to the old one.
  bool Accepted() const { return UserPreferences::instance()->playerData.RODOAccepted; }
  int acceptedEvents_ = 0;
  // Call it after Launch and before time advances, so that an acceptance announced during start-up
  // is counted. It also clears the count, which lets one test use it for several runs.
  void CountAcceptances() {
    acceptedEvents_ = 0;
    RODO::OnRODOAccepted.Unsubscribe(engine::CallbackKey::Slot(this, 1));
    RODO::OnRODOAccepted.Subscribe(engine::CallbackKey::Slot(this, 1), [this] { ++acceptedEvents_; });
  }
  // The static event outlives the test, so the handler that captures this must be removed.
  ~ConsentTest() override { RODO::OnRODOAccepted.Unsubscribe(engine::CallbackKey::Slot(this, 1)); }

  // A stand-in for the options screen's privacy button, in the middle of the screen.
  void PrivacyButton() {
    // The button lies in the middle of the 540x960 screen, so a tap at 270, 480 hits it. The
    // target "." makes onClick call the PrivacySettingsButton on the same object.
    engine::Templates::InstantiateTree(nlohmann::json::parse(R"({
      "name": "Options", "components": [ { "type": "Canvas", "sortingOrder": 50 }, { "type": "CanvasScaler", "matchWidthOrHeight": 0.5 } ],
      "children": [ { "name": "PrivacyButton",
        "components": [ { "type": "RectTransform", "sizeDelta": [600, 200] }, { "type": "Image" },
                        { "type": "Button", "onClick": [ { "target": ".", "call": "PrivacySettingsButton.OpenPrivacySettings" } ] },
                        { "type": "PrivacySettingsButton" } ] } ] })"),
                                       "options stand-in");
  }
};

TEST_F(ConsentTest, TheStartUpPanelOpensOnlyWhereConsentMayApply) {
  struct Case {
    const char* lang;
    bool panel;
  };
  // The last case differs from the first only in the lower-case region, which is enough for the
  // panel to stay away.
  for (const Case& c : {Case{"de_DE.UTF-8", true}, Case{"en_US.UTF-8", false}, Case{"de_de.UTF-8", false}}) {
    SCOPED_TRACE(c.lang);
    // The language has to be set before Launch to take effect in that run.
    SetEnv("LANG", c.lang);
    Launch();
    Seconds(2.0);
    ASSERT_EQ(engine_->activeScene().name(), Scenes::MAIN_MENU);
    EXPECT_EQ(ConsentPanelOpen(), c.panel);
    // Where it does not apply, the network goes on with consent; where it may, not yet.
    EXPECT_EQ(Network().userConsent(), !c.panel);
    EXPECT_FALSE(Network().ageRestricted());
  }
}

TEST_F(ConsentTest, AgreeingOnceIsSavedAndTheNextStartSkipsThePanel) {
  SetEnv("LANG", "de_DE.UTF-8");
  Launch();
  CountAcceptances();
  Seconds(2.0);
  ASSERT_TRUE(ConsentPanelOpen());
  // The back key leaves it open; two quick presses of agree count once.
  Play(R"([{"t": 0.0, "key": "Escape"},
           {"t": 0.2, "press": [270, 262], "screen": true}, {"t": 0.24, "release": [270, 262], "screen": true},
           {"t": 0.3, "press": [270, 262], "screen": true}, {"t": 0.34, "release": [270, 262], "screen": true}])");
  // Falls between the Escape at 0.0 and the first press at 0.2, so only the back key has acted so
  // far.
  Seconds(0.1);
  EXPECT_TRUE(ConsentPanelOpen()) << "the back key does not dismiss the consent panel";
  // Now 0.4 s in, after both taps have ended at 0.24 and 0.34, so a second acceptance would
  // already be counted.
  Seconds(0.3);
  EXPECT_EQ(acceptedEvents_, 1);
  EXPECT_TRUE(Accepted());
  EXPECT_TRUE(Network().userConsent());
  Seconds(0.5);
  EXPECT_FALSE(ConsentPanelOpen()) << "faded out and removed";

  // Launches on the same data folder, so the saved answer is what this second run starts from.
  Launch();
  CountAcceptances();
  Seconds(2.0);
  EXPECT_FALSE(ConsentPanelOpen());
  EXPECT_TRUE(Accepted());
  // The counter was cleared after the launch, so this one event comes from start-up and not from
  // the earlier press.
  EXPECT_EQ(acceptedEvents_, 1) << "an earlier acceptance is announced at start-up";
  EXPECT_TRUE(Network().userConsent());
}

TEST_F(ConsentTest, ThePanelsPageButtonsOpenTheirAddresses) {
  SetEnv("LANG", "de_DE.UTF-8");
  Launch();
  Seconds(2.0);
  ASSERT_TRUE(ConsentPanelOpen());
  // Opening the page is not an answer to the question, so the panel has to be there afterwards.
  Tap(kCentreX, kPanelPrivacyY);
  Seconds(0.2);
  EXPECT_EQ(engine::Browser::LastOpenedURL(), "https://tarvek.games/privacy-policy");
  EXPECT_TRUE(ConsentPanelOpen());
}

TEST_F(ConsentTest, InTheUnionThePrivacySettingsWithdrawAndAskAgainASecondLater) {
  SetEnv("LANG", "de_DE.UTF-8");
  Launch();
  Seconds(2.0);
  Tap(kCentreX, kAgreeY);
  // Lets the consent panel fade out and disappear before the privacy button is pressed.
  Seconds(1.0);
  ASSERT_TRUE(Accepted());
  PrivacyButton();
  // One script holds all three steps, as a second Play would discard what is left of the first.
  // The menu opens at 0.1, withdraw is pressed at 0.6 and the back key follows at 0.9.
  Play(R"([{"t": 0.1, "press": [270, 480], "screen": true}, {"t": 0.14, "release": [270, 480], "screen": true},
           {"t": 0.6, "press": [270, 390], "screen": true}, {"t": 0.64, "release": [270, 390], "screen": true},
           {"t": 0.9, "key": "Escape"}])");
  Seconds(0.4);
  ASSERT_NE(Find<RODOPrivacyMenu>(), nullptr) << "the privacy menu opens inside the Union";
  // 0.7 s into the script: withdraw was released at 0.64 and the back key has not come yet.
  Seconds(0.3);
  EXPECT_NE(Find<RODOCancelConsentSucessfully>(), nullptr);
  EXPECT_FALSE(Accepted()) << "withdrawn and saved";
  EXPECT_FALSE(Network().userConsent()) << "the ads go on without consent";
  // 1.5 s in, which is 0.86 s after the withdrawal, so the question must not be back. The back key
  // at 0.9 has been handled by now.
  Seconds(0.8);
  EXPECT_FALSE(ConsentPanelOpen()) << "the question comes back only after a second";
  EXPECT_NE(Find<RODOCancelConsentSucessfully>(), nullptr) << "the back key leaves the confirmation open";
  // 1.8 s in, about 1.16 s after the withdrawal and so past the one-second wait.
  Seconds(0.3);
  EXPECT_TRUE(ConsentPanelOpen());
  // Gives the menu and the confirmation time to go away on their own; no further input is sent.
  Seconds(1.0);
  EXPECT_EQ(Find<RODOPrivacyMenu>(), nullptr);
  EXPECT_EQ(Find<RODOCancelConsentSucessfully>(), nullptr);
}

TEST_F(ConsentTest, TheBackKeyClosesThePrivacyMenu) {
  SetEnv("LANG", "de_DE.UTF-8");
  Launch();
  Seconds(2.0);
  Tap(kCentreX, kAgreeY);
  Seconds(1.0);
  PrivacyButton();
  Play(R"([{"t": 0.1, "press": [270, 480], "screen": true}, {"t": 0.14, "release": [270, 480], "screen": true},
           {"t": 0.8, "key": "Escape"}])");
  // Checked at 0.6, before the Escape at 0.8, to prove that the menu was open and that the key is
  // what closes it.
  Seconds(0.6);
  ASSERT_NE(Find<RODOPrivacyMenu>(), nullptr);
  // 1.8 s in, a full second after the key, which leaves room for the menu to fade and be removed.
  Seconds(1.2);
  EXPECT_EQ(Find<RODOPrivacyMenu>(), nullptr);
  EXPECT_EQ(Find<RODOCancelConsentSucessfully>(), nullptr);
  EXPECT_TRUE(Accepted()) << "leaving the menu withdraws nothing";
}

TEST_F(ConsentTest, OutsideTheUnionThePrivacyButtonOpensThePolicyAndWithdrawingDoesNothing) {
  // As at start-up, the lower-case de_de counts as outside the Union.
  for (const char* lang : {"en_US.UTF-8", "de_de.UTF-8"}) {
    SCOPED_TRACE(lang);
    SetEnv("LANG", lang);
    Launch();
    Seconds(2.0);
    PrivacyButton();
    // Hits the button in the middle of the screen; here it leads to the browser instead of the
    // menu.
    Tap(kCentreX, 480);
    Seconds(0.3);
    EXPECT_EQ(Find<RODOPrivacyMenu>(), nullptr);
    EXPECT_EQ(engine::Browser::LastOpenedURL(), "https://tarvek.games/privacy-policy");

    // Reached some other way, the menu's withdraw button does nothing here; close still works.
    engine::Templates::Instantiate(RODO::PRIVACY_MENU_PATH);
    // The first press waits 0.4 s so that the menu has time to appear. Withdraw comes at 0.4 and
    // close at 1.6, with the checks placed between and after them.
    Play(R"([{"t": 0.4, "press": [270, 390], "screen": true}, {"t": 0.44, "release": [270, 390], "screen": true},
             {"t": 1.6, "press": [270, 285], "screen": true}, {"t": 1.64, "release": [270, 285], "screen": true}])");
    // Withdraw was released at 0.44, so at 1.5 more than a second has passed and a repeated
    // question would already be open.
    Seconds(1.5);
    EXPECT_EQ(Find<RODOCancelConsentSucessfully>(), nullptr);
    EXPECT_FALSE(ConsentPanelOpen());
    EXPECT_NE(Find<RODOPrivacyMenu>(), nullptr);
    // 2.5 s in, well after the close button was released at 1.64.
    Seconds(1.0);
    EXPECT_EQ(Find<RODOPrivacyMenu>(), nullptr) << "closed by its close button";
  }
}

}  // namespace
