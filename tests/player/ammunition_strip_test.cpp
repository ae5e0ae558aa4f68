// The ammunition strip: icons per throw, spent from the end of the row, and the announcement
// when the last throw is gone.
#include <gtest/gtest.h>

#include "core/game_actions.h"
#include "engine/assets/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "player/bullets_list.h"
#include "player/player_fixture.h"
#include "player/ui_bullet.h"
#include "player/ui_bullets_list.h"

namespace {

// Subscribed by object and member function, and counts how often the announcement was made.
struct Counter {
  int calls = 0;
  void Hit() { ++calls; }
};

const BulletSprites kKunaiSprites{GameMode::Kunais, "KunaiIcon", "KunaiIconShadow"};

class AmmunitionStripTest : public player_test::PlayerTest {
 protected:
  // A missing template leaves both pointers null instead of failing here, since ASSERT macros
  // can't be used in a constructor. The tests check list_ before using it, and the one frame lets
  // the new strip start up.
  AmmunitionStripTest() {
    strip_ = engine::Templates::Instantiate("Ammunition/BulletsList", nullptr);
    list_ = strip_ ? strip_->GetComponent<UI_BulletsList>() : nullptr;
    GameActions::OnNoAmmunitionLeft.Subscribe(&empty_, &Counter::Hit);
    Frames(1);
  }
  float Spacing() const { return strip_->GetComponent<engine::HorizontalLayoutGroup>()->spacing; }

  engine::GameObject* strip_ = nullptr;
  UI_BulletsList* list_ = nullptr;
  Counter empty_;
};

TEST_F(AmmunitionStripTest, TheThirdOfThreeThrowsAnnouncesNoAmmunitionAndAFourthLeavesZero) {
  ASSERT_NE(list_, nullptr);
  list_->InitializeBulletSprites(3, kKunaiSprites);
  engine::GameObject* thrower = engine::GameObject::Create("Thrower");
  const int expected[] = {0, 0, 1};
  for (int i = 0; i < 3; ++i) {
    // The throw reaches the strip only through the game-wide event; nothing calls the list
    // directly.
    GameActions::OnPlayerShoot.Raise(thrower);
    EXPECT_EQ(list_->BulletsLeft(), 2 - i);
    EXPECT_EQ(empty_.calls, expected[i]) << "after throw " << i + 1;
  }
  // Input is off by then, but a stray throw must neither go below zero nor stay silent.
  GameActions::OnPlayerShoot.Raise(thrower);
  EXPECT_EQ(list_->BulletsLeft(), 0);
  EXPECT_EQ(empty_.calls, 2);
}

TEST_F(AmmunitionStripTest, IconsAreSpentFromTheEndAndStayAsShadows) {
  ASSERT_NE(list_, nullptr);
  list_->InitializeBulletSprites(4, kKunaiSprites);
  std::vector<UI_Bullet*> icons;
  // The pointers are taken before the throw because bulletsList drops a spent icon. icons[3] stays
  // usable afterwards, as the icon itself remains in the row.
  for (const auto& icon : list_->bulletsList) icons.push_back(icon.get());
  ASSERT_EQ(icons.size(), 4u);
  EXPECT_EQ(icons[0]->bulletImage->sprite, "KunaiIcon");
  EXPECT_EQ(icons[0]->shadowImage->sprite, "KunaiIconShadow");

  list_->UseBullet();
  // The fade's length in frames of 0.02 s, with three more to spare, so that the picture has
  // reached zero alpha.
  Frames(static_cast<int>(UI_Bullet::FADE_SECONDS / 0.02f) + 3);
  EXPECT_TRUE(icons[3]->IsUsed());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(icons[i]->IsUsed()) << i;
  EXPECT_EQ(list_->bulletsList.size(), 3u);
  // The spent icon is still in the row: its picture faded out, its shadow did not.
  EXPECT_EQ(strip_->transform()->childCount(), 4);
  EXPECT_FLOAT_EQ(icons[3]->bulletImage->color.a, 0.0f);
  EXPECT_GT(icons[3]->shadowImage->color.a, 0.0f);
  EXPECT_FLOAT_EQ(icons[2]->bulletImage->color.a, 1.0f);
}

TEST_F(AmmunitionStripTest, LongRowsTightenTheSpacingAndARebuildStartsFromTheAuthoredOne) {
  ASSERT_NE(list_, nullptr);
  struct Case {
    int count;
    float spacing;
  };
  // Authored spacing 20, 6 icons at full spacing, 15 less per extra icon.
  for (Case c : {Case{3, 20}, Case{6, 20}, Case{7, 5}, Case{8, -10}, Case{8, -10}, Case{0, 20}}) {
    list_->InitializeBulletSprites(c.count, kKunaiSprites);
    EXPECT_FLOAT_EQ(Spacing(), c.spacing) << c.count << " icons";
    // The children are counted one frame after the rebuild, not straight after the call.
    Frames(1);
    EXPECT_EQ(strip_->transform()->childCount(), c.count) << "a rebuild replaces the old icons";
  }
}

// A mode with no sprites must switch its images off, since an enabled image without a picture
// would show as a plain rectangle. The lookup for Kunais at the end shows that the strip does know
// modes with pictures.
TEST_F(AmmunitionStripTest, AModeWithoutPicturesDrawsNoBareRectangles) {
  auto* strip = strip_->GetComponent<BulletsList>();
  ASSERT_NE(strip, nullptr);
  list_->InitializeBulletSprites(2, strip->SpritesFor(GameMode::Standard));
  for (const auto& icon : list_->bulletsList) {
    EXPECT_FALSE(icon->bulletImage->enabled());
    EXPECT_FALSE(icon->shadowImage->enabled());
  }
  EXPECT_EQ(strip->SpritesFor(GameMode::Kunais).icon, "KunaiIcon");
}

}  // namespace
