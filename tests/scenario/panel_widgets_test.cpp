// The small widgets: the coin counter follows the player's coins, and a button's picture
// follows whether it can be pressed.
#include <gtest/gtest.h>

#include <fstream>

#include "app/registrations.h"
#include "engine/assets/templates.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "save/player_currency.h"
#include "save/user_preferences.h"
#include "scripted_input.h"
#include "support/game_fixture.h"

using testing_support::FindPath;

namespace {

// A screen with two widgets. The currency panel passes the balance to its Amount child through the
// onCoinsChanged event, and the button's helper component switches the image between Play and
// Lock.
constexpr const char* kWidgets = R"({
  "name": "Screen",
  "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ],
  "children": [
    { "name": "Coins",
      "components": [ { "type": "RectTransform" },
        { "type": "CurrencyPanel", "onCoinsChanged": [ { "target": "Amount", "call": "UI_MoneyPanel.SetValue" } ] } ],
      "children": [ { "name": "Amount",
          "components": [ { "type": "RectTransform" }, { "type": "Text" },
                          { "type": "UI_MoneyPanel", "moneyText": ".", "refreshLayout": ".." } ] } ] },
    { "name": "Locked",
      "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" },
        { "type": "UIButton_ChangeSpriteOnInteractable", "button": ".",
          "sprites": { "unlocked": "Play", "locked": "Lock" } } ] } ] })";

class PanelWidgetsTest : public testing_support::GameTest {
 protected:
  PanelWidgetsTest() {
    app::RegisterAllComponents();
    // The file's name without its extension is the template name that Instantiate is given below.
    RestartWithOwnResources([](const std::string& folder) { std::ofstream(folder + "/Widgets.json") << kWidgets; });
    // The balance is set directly and before the widgets exist, so the counter has to read it by
    // itself when it appears; no change is announced to it.
    UserPreferences::instance()->playerData.money = 40;
    engine::Templates::Instantiate("Widgets");
    Frames(1);
  }
  std::string Amount() { return FindPath(*engine_, "Screen/Coins/Amount")->GetComponent<engine::Text>()->text; }
};

TEST_F(PanelWidgetsTest, TheCoinCounterShowsTheBalanceAtOnceAndOnEveryChange) {
  EXPECT_EQ(Amount(), "40");
  PlayerCurrency::AddMoney(125);
  // 40 + 125 = 165, read without stepping a frame, so the text has to be updated within AddMoney
  // itself.
  EXPECT_EQ(Amount(), "165");
  // The balance goes on to 166 while the label keeps 165. Amount() still finds the label, because
  // the search below the root does not look at whether objects are active.
  FindPath(*engine_, "Screen/Coins")->SetActive(false);
  PlayerCurrency::AddMoney(1);
  EXPECT_EQ(Amount(), "165") << "a hidden counter is not updated";
}

TEST_F(PanelWidgetsTest, AButtonShowsItsLockedPictureWhileItCannotBePressed) {
  engine::GameObject* locked = FindPath(*engine_, "Screen/Locked");
  EXPECT_EQ(locked->GetComponent<engine::Image>()->sprite, "Play");
  locked->GetComponent<engine::Button>()->SetInteractable(false);
  // The picture is read only after a frame has passed, unlike the coin text above.
  Frames(1);
  EXPECT_EQ(locked->GetComponent<engine::Image>()->sprite, "Lock");
}

}  // namespace
