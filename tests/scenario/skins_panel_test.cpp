// The wardrobe as the player meets it: only owned skins can be worn, the worn one is marked,
// a choice is kept, and the panel closes only once it is fully shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/registrations.h"
#include "engine/assets/templates.h"
#include "engine/object/game_object.h"
#include "engine/render/rig.h"
#include "engine/render/rig_piece_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "save/user_preferences.h"
#include "scripted_input.h"
#include "skins/skin_sprites.h"
#include "skins/skins_manager.h"
#include "skins/ui_skin_button.h"
#include "skins/ui_skins_list_panel.h"
#include "support/game_fixture.h"
#include "ui/back_manager.h"

using testing_support::FindPath;

namespace {

constexpr const char* kPanel = "UI/SkinsListPanel";

class SkinsPanelTest : public testing_support::GameTest {
 protected:
  SkinsPanelTest() {
    app::RegisterAllComponents();
    input_ = std::make_unique<testing_support::ScriptedInput>(*engine_);
    BackManager::instance();
    // The event is static and the callback captures this, so the destructor has to unsubscribe
    // with the same key before the fixture goes.
    UI_SkinsListPanel::onPanelClosed.Subscribe(engine::CallbackKey::Slot(this, 1), [this] { ++closed_; });
  }
  ~SkinsPanelTest() override {
    UI_SkinsListPanel::onPanelClosed.Unsubscribe(engine::CallbackKey::Slot(this, 1));
    input_.reset();
  }

  // Forty frames let the fade-in finish, after which the panel can be closed; a small count leaves
  // it in the middle of the fade.
  void Open(int frames = 40) {
    ASSERT_NE(engine::Templates::Instantiate(kPanel), nullptr);
    Frames(frames);
  }
  std::vector<UI_SkinButton*> Buttons() {
    std::vector<UI_SkinButton*> out;
    FindPath(*engine_, "SkinsListPanel")->GetComponentsInChildren(out);
    return out;
  }
  // Taps the slot of that catalogue position (slots are made in catalogue order).
  void TapSlot(int index) {
    engine::GameObject* slot = Buttons()[static_cast<size_t>(index)]->gameObject();
    // The slots share one name and a path search returns the first match, so the slot gets a name
    // of its own for the tap and its old name back afterwards.
    slot->SetName("Tapped");
    input_->Tap("SkinsListPanel/Tapped");
    Frames(3);
    slot->SetName("SkinButton");
  }
  // Gives -1 for an id that is not in the catalogue, which is not a valid index for Buttons() or
  // TapSlot.
  static int IndexOf(const std::string& id) {
    SkinsList& list = SkinsManager::instance()->SkinsListData();
    for (int i = 0; i < list.Count(); ++i)
      if (list[i].id == id) return i;
    return -1;
  }
  // The atlas the preview character's head is drawn from, which shows what is worn on screen and
  // not just what is stored as current.
  std::string HeadAtlas() {
    auto* rig = engine_->Find("PreviewCharacter")->GetComponent<engine::Rig>();
    return rig->PieceRenderer("Head")->atlas()->name();
  }

  // A second launch on the same data folder; the taps of the first run go with it.
  void Relaunch() {
    // The input object refers to the engine that Restart replaces, so it goes first. No new one is
    // made, so nothing can be tapped after a relaunch.
    input_.reset();
    Restart();
  }

  std::unique_ptr<testing_support::ScriptedInput> input_;
  int closed_ = 0;
};

TEST_F(SkinsPanelTest, AFreshPlayerCanWearOnlyTheDefaultSkinWhichIsMarkedWorn) {
  Open();
  std::vector<UI_SkinButton*> buttons = Buttons();
  ASSERT_EQ(static_cast<int>(buttons.size()), SkinsManager::instance()->SkinsAmount());
  int worn = 0;
  for (UI_SkinButton* b : buttons) {
    // A fresh player owns just the default skin, so this one flag decides the mark, the background
    // and the lock icon expected on each slot.
    const bool isDefault = b->skinData->isDefault;
    EXPECT_EQ(b->isActive, isDefault) << b->skinData->id;
    EXPECT_FALSE(b->button->IsInteractable()) << b->skinData->id << ": worn or not owned";
    EXPECT_EQ(b->backgroundImage->sprite, isDefault ? SkinSprites::SLOT_WORN : SkinSprites::SLOT_LOCKED);
    EXPECT_EQ(b->lockedIconImage->gameObject()->activeSelf(), !isDefault);
    // A bool adds 0 or 1, so the sum is the number of slots marked as worn.
    worn += b->isActive;
  }
  EXPECT_EQ(worn, 1);
  // Pressing a skin not owned wears nothing.
  TapSlot(IndexOf("gold"));
  EXPECT_EQ(SkinsManager::instance()->CurrentSkin()->id, "ninja");
}

TEST_F(SkinsPanelTest, WearingAnOwnedSkinMovesTheMarkReDressesAndIsKept) {
  // Unlocked before the panel opens, so that the slot already shows the owned background when it
  // is first checked.
  SkinsManager::instance()->UnlockSkin(SkinsManager::instance()->GetSkinData("jade"), true);
  Open();
  const int jade = IndexOf("jade"), ninja = IndexOf("ninja");
  EXPECT_EQ(Buttons()[jade]->backgroundImage->sprite, SkinSprites::SLOT_OWNED);
  TapSlot(jade);
  Frames(3);  // the preview's atlas loads in the background
  EXPECT_EQ(SkinsManager::instance()->CurrentSkin()->id, "jade");
  EXPECT_TRUE(Buttons()[jade]->isActive);
  EXPECT_FALSE(Buttons()[ninja]->isActive);
  EXPECT_TRUE(Buttons()[ninja]->button->IsInteractable()) << "the old skin can be worn again";
  EXPECT_FALSE(Buttons()[jade]->button->IsInteractable());
  // The mark and the preview are separate results of a choice, so the atlas is compared too, by
  // its path.
  EXPECT_EQ(HeadAtlas(), SkinsManager::instance()->GetSkinData("jade")->skinAtlas.path);

  Relaunch();
  // No skin is chosen in the new run, so this id can only come from what the first run saved.
  EXPECT_EQ(UserPreferences::instance()->playerData.equipedSkinId, "jade");
}

TEST_F(SkinsPanelTest, TheBackKeyDuringTheFadeInIsIgnoredAndCloseWorksOnceShown) {
  Frames(15);  // the back key counts from start-up
  // After two frames the panel is still fading in, which is when the key has to be ignored.
  Open(2);
  input_->Key("Escape");
  Frames(1);
  EXPECT_EQ(closed_, 0) << "still fading in";
  Frames(40);
  // The panel is still there after 40 more frames, so the early key was dropped and not kept for
  // later.
  ASSERT_NE(engine_->Find("SkinsListPanel"), nullptr);
  input_->Key("Escape");
  Frames(1);
  // The closed event is expected within a frame of the key, while the panel and its preview
  // character get 40 more frames to disappear.
  EXPECT_EQ(closed_, 1);
  Frames(40);
  EXPECT_EQ(engine_->Find("SkinsListPanel"), nullptr);
  EXPECT_EQ(engine_->Find("PreviewCharacter"), nullptr);
}

TEST_F(SkinsPanelTest, TheCloseButtonClosesThePanel) {
  Open();
  input_->Tap("SkinsListPanel/Body/Close");
  // These frames cover the release, which comes 0.04 s after the press, as well as the fade-out.
  Frames(40);
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(engine_->Find("SkinsListPanel"), nullptr);
}

}  // namespace
