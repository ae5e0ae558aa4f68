// The back key (Escape) and the shared panels: the topmost live panel closes, a double press
// closes one, destroyed panels are skipped, a fading panel ignores presses.
#include <gtest/gtest.h>

#include <fstream>

#include "app/registrations.h"
#include "engine/assets/templates.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "scripted_input.h"
#include "support/game_fixture.h"
#include "ui/back_manager.h"
#include "ui/canvas_panel_animation.h"
#include "ui/pop_up_panel_animator.h"
#include "ui/small_panel_behavior.h"

using testing_support::FindPath;

namespace {

// Two panels that hide on back, a small Disable panel, a fading panel with a button that
// counts its clicks (by moving a marker), all on one canvas.
constexpr const char* kPanels = R"({
  "name": "Screen",
  "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ],
  "children": [
    { "name": "PanelA", "components": [ { "type": "RectTransform" },
        { "type": "BackActionListener",
          "onBackAction": [ { "target": ".", "call": "GameObject.SetActive", "args": [false] } ] } ] },
    { "name": "PanelB", "components": [ { "type": "RectTransform" },
        { "type": "BackActionListener",
          "onBackAction": [ { "target": ".", "call": "GameObject.SetActive", "args": [false] } ] } ] },
    { "name": "Small", "active": false,
      "components": [ { "type": "RectTransform" },
        { "type": "SmallPanelBehavior", "closeType": "Disable", "backgroundImage": "Dim", "panelTransform": "Body" } ],
      "children": [ { "name": "Dim", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
                    { "name": "Body", "components": [ { "type": "RectTransform" } ] } ] },
    { "name": "Fading",
      "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "CanvasGroup" },
        { "type": "CanvasPanelAnimation", "content": "Press", "animationTime": 0.5, "delay": 0 } ],
      "children": [ { "name": "Press",
          "components": [ { "type": "RectTransform", "sizeDelta": [300, 300] }, { "type": "Image" },
            { "type": "Button", "onClick": [ { "target": "../../Clicked", "call": "GameObject.SetActive",
                                               "args": [true] } ] } ] } ] },
    { "name": "Clicked", "active": false, "components": [ { "type": "RectTransform" } ] },
    { "name": "PopUp",
      "components": [ { "type": "RectTransform" },
        { "type": "PopUpPanelAnimator", "panelTransform": "Panel", "panelContentTransform": "Panel/Content",
          "backgroundTransform": "Dim", "exitButtonTransform": "Panel/Close", "panelStartingPos": [0, 1400] } ],
      "children": [
        { "name": "Dim", "components": [ { "type": "RectTransform" }, { "type": "CanvasGroup" } ] },
        { "name": "Panel", "components": [ { "type": "RectTransform", "anchoredPosition": [0, 100] } ],
          "children": [ { "name": "Content", "components": [ { "type": "RectTransform", "sizeDelta": [600, 500] } ] },
                        { "name": "Close", "components": [ { "type": "RectTransform" }, { "type": "CanvasGroup" } ] } ] } ] } ] })";

// A back target that never unregisters, as a panel destroyed without closing leaves behind.
class StayingTarget : public engine::Component, public IBackAction {
 public:
  void OnBackAction() override { ++calls; }
  int calls = 0;
};

// Each test starts with an engine on a private resource folder that holds only what this fixture
// writes, here the one screen above. Frames in these tests last 0.02 s, so frame counts translate
// to time: 5 frames are 0.1 s, 50 are a second.
class BackNavigationTest : public testing_support::GameTest {
 protected:
  BackNavigationTest() {
    app::RegisterAllComponents();
    // The file name without its extension is the name that Spawn instantiates, so the two must
    // change together.
    RestartWithOwnResources([](const std::string& folder) { std::ofstream(folder + "/Panels.json") << kPanels; });
    // Built after the restart because it keeps hold of the engine it is given, which is also why
    // input_ is a pointer and not a plain member.
    input_ = std::make_unique<testing_support::ScriptedInput>(*engine_);
    // The result is dropped: the call is here so that the manager exists before the wait below.
    BackManager::instance();
    Frames(15);  // past the first 0.2 s after start-up, which counts as a dispatch at time 0
  }
  // Lets go of the input while the base class still owns the engine it refers to.
  ~BackNavigationTest() override { input_.reset(); }

  // An ASSERT in a helper leaves only the helper, so a test goes on after a failed spawn. The
  // extra frame lets the new components start; after it PanelA and PanelB are registered, in that
  // order, while the inactive Small is not.
  void Spawn() {
    ASSERT_NE(engine::Templates::Instantiate("Panels"), nullptr);
    Frames(1);
  }
  // Reads the object's own flag, not its parents'. A missing object also gives false, so a false
  // result does not tell hidden from destroyed.
  bool Active(const std::string& path) {
    engine::GameObject* o = FindPath(*engine_, path);
    return o && o->activeSelf();
  }
  // The key is scripted first and read in the frame that follows, so each call also moves time on
  // by 0.02 s. The spacing between presses has to count that frame.
  void Back() {
    input_->Key("Escape");
    Frames(1);
  }

  std::unique_ptr<testing_support::ScriptedInput> input_;
};

// The presses are 16 frames, or 0.32 s, apart, so the 0.2 s pause cannot be what holds the second
// one back. An untouched time of 0 shows that neither press was taken as a dispatch.
TEST_F(BackNavigationTest, WithNothingRegisteredTheBackKeyDoesNothing) {
  Back();
  Frames(15);
  Back();
  EXPECT_EQ(BackManager::instance()->Count(), 0);
  EXPECT_EQ(BackManager::instance()->lastCallbackTime, 0.0f) << "nothing was dispatched";
}

// Traced from the first press: PanelB closes at 0 s, the press at 0.1 s is dropped, and the one at
// 0.32 s closes PanelA. The dropped press must not restart the 0.2 s pause, and each closing panel
// takes itself off the list, from 2 to 0.
TEST_F(BackNavigationTest, TheTopmostPanelClosesFirstAndADoublePressClosesOne) {
  Spawn();
  ASSERT_EQ(BackManager::instance()->Count(), 2);
  Back();
  Frames(4);  // 0.1 s later: within the 0.2 s
  Back();
  EXPECT_FALSE(Active("Screen/PanelB")) << "registered last, closed first";
  EXPECT_TRUE(Active("Screen/PanelA")) << "the second press came too soon";
  Frames(10);
  Back();
  EXPECT_FALSE(Active("Screen/PanelA"));
  EXPECT_EQ(BackManager::instance()->Count(), 0);
}

// The list is PanelA, PanelB, then the staying target on top. One press has to discard the dead
// entry and still reach PanelB, which brings the count from 3 to 1.
TEST_F(BackNavigationTest, APanelDestroyedWhileRegisteredIsSkippedAndDropped) {
  Spawn();
  engine::GameObject* holder = engine::GameObject::Create("Staying");
  auto* staying = holder->AddComponent<StayingTarget>();
  BackManager::instance()->RegisterObject(staying);
  engine::Destroy(holder);
  // Destruction takes effect with the frame, so the target has to be gone before the key is
  // pressed.
  Frames(1);
  Back();
  EXPECT_FALSE(Active("Screen/PanelB")) << "the key went past the destroyed target";
  EXPECT_EQ(BackManager::instance()->Count(), 1);
}

// The two panels below account for a count of 2, so 3 means that Small is in the list once,
// however often it was opened. It spawns inactive, and Open has to work from that state.
TEST_F(BackNavigationTest, ASmallDisablePanelOpenedTwiceRegistersOnceAndReopensAfterClosing) {
  Spawn();
  auto* small = FindPath(*engine_, "Screen/Small")->GetComponent<SmallPanelBehavior>();
  small->Open();
  Frames(20);
  small->Open();
  EXPECT_EQ(BackManager::instance()->Count(), 3);
  Back();
  // The entry leaves the list in the frame of the press, before the closing animation ends; the
  // object itself stays active until its body has shrunk.
  EXPECT_EQ(BackManager::instance()->Count(), 2) << "back closed the small panel, not the ones below";
  Frames(15);
  EXPECT_FALSE(Active("Screen/Small")) << "deactivated when its body has shrunk";
  EXPECT_TRUE(Active("Screen/PanelB"));
  small->Open();
  Frames(20);
  EXPECT_TRUE(Active("Screen/Small"));
  EXPECT_EQ(BackManager::instance()->Count(), 3);
}

// The button's only effect is to activate the Clicked marker, which starts hidden, so the marker's
// state tells whether a press got through.
TEST_F(BackNavigationTest, AFadingPanelIgnoresPressesUntilFullyShown) {
  Spawn();
  auto* fading = FindPath(*engine_, "Screen/Fading")->GetComponent<CanvasPanelAnimation>();
  fading->FadeIn();
  Frames(10);  // 0.2 s of a 0.5 s fade
  ASSERT_GT(fading->animationProgress(), 0.0f);
  ASSERT_LT(fading->animationProgress(), 1.0f);
  input_->Tap("Screen/Fading/Press");
  // The tap and its wait end 0.3 s into the 0.5 s fade, so no part of this press falls in the time
  // when the panel accepts it.
  Frames(5);
  EXPECT_FALSE(Active("Screen/Clicked")) << "a press during the fade is ignored";
  Frames(20);
  // By now 0.7 s have passed. The comparison is exact, so the fade must finish on 1 itself and not
  // merely close to it.
  ASSERT_EQ(fading->animationProgress(), 1.0f);
  input_->Tap("Screen/Fading/Press");
  Frames(5);
  EXPECT_TRUE(Active("Screen/Clicked"));
}

// Only the starting height of 1400 is set on the animator. The resting values, 100 for the panel
// and 500 for the content, come from the template's layout, so the animator has to remember them
// before it moves anything.
TEST_F(BackNavigationTest, APopUpDropsInGrowsItsContentAndLeavesDestroyed) {
  Spawn();
  engine::GameObject* popUp = FindPath(*engine_, "Screen/PopUp");
  auto* panel = FindPath(*engine_, "Screen/PopUp/Panel")->GetComponent<engine::RectTransform>();
  auto* content = FindPath(*engine_, "Screen/PopUp/Panel/Content")->GetComponent<engine::RectTransform>();
  auto* dim = FindPath(*engine_, "Screen/PopUp/Dim")->GetComponent<engine::CanvasGroup>();
  auto* close = FindPath(*engine_, "Screen/PopUp/Panel/Close");
  popUp->GetComponent<PopUpPanelAnimator>()->Show();
  // No frame has run since Show, so the starting pose must be set inside the call; otherwise the
  // panel could be seen in place for a frame.
  EXPECT_EQ(panel->anchoredPosition.y, 1400.0f);
  EXPECT_EQ(content->sizeDelta.y, 0.0f);
  EXPECT_EQ(dim->alpha, 0.0f);
  // This is 0.8 s against the 0.7 s the whole entrance takes. The checks below are exact, so each
  // part must land on its end value.
  Frames(40);  // past the last part's 0.4 s delay and 0.3 s
  EXPECT_EQ(panel->anchoredPosition.y, 100.0f);
  EXPECT_EQ(content->sizeDelta.y, 500.0f);
  EXPECT_EQ(dim->alpha, 1.0f);
  EXPECT_EQ(close->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  EXPECT_EQ(close->transform()->localScale().x, 1.0f);
  popUp->GetComponent<PopUpPanelAnimator>()->DisappearPopUp();
  Frames(33);
  // 33 frames are 0.66 s and the 3 more below make 0.72 s, which brackets the 0.7 s. The pop-up is
  // looked up by path each time because the earlier pointers are not valid once it is destroyed.
  EXPECT_NE(FindPath(*engine_, "Screen/PopUp"), nullptr) << "still leaving";
  Frames(3);
  EXPECT_EQ(FindPath(*engine_, "Screen/PopUp"), nullptr) << "gone 0.7 s after the call";
}

}  // namespace
