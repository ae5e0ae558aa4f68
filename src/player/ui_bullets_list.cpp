/*
 * Builds a row of icons for a number of throws and spends them from the back.
 * InitializeBulletSprites clears the former row, makes the new one and then adjusts the spacing to
 * its length. UseBullet lowers the count and drops the last entry of bulletsList, while icons_
 * still holds that object so the next build can destroy it.
 */
#include "player/ui_bullets_list.h"

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "player/ui_bullet.h"

void UI_BulletsList::InitializeBulletSprites(int count, const BulletSprites& sprites) {
  bulletsLeft_ = count < 0 ? 0 : count;
  DestroyIcons();
  engine::Transform* parent = bulletsListTransform ? bulletsListTransform.get() : transform();
  for (int i = 0; i < bulletsLeft_; ++i) {
    engine::GameObject* made = bulletPrefab.Instantiate(parent);
    if (!made) break;
    made->transform()->SetAsLastSibling();
    // Stored before the UI_Bullet check, so DestroyIcons also removes an object that lacks one.
    icons_.emplace_back(made);
    UI_Bullet* icon = made->GetComponentInChildren<UI_Bullet>();
    if (!icon) {
      engine::Log::Error("UI_BulletsList on '{}': the icon template has no UI_Bullet", gameObject()->name());
      continue;
    }
    icon->SetSprites(sprites.backgroundIcon, sprites.icon);
    bulletsList.emplace_back(icon);
  }
  UpdateSpacing(bulletsLeft_);
  if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UI_BulletsList::DestroyIcons() {
  for (const auto& icon : icons_)
    if (engine::GameObject* o = icon.get()) engine::Destroy(o);
  icons_.clear();
  bulletsList.clear();
}

void UI_BulletsList::UpdateSpacing(int count) {
  engine::HorizontalLayoutGroup* group = layoutGroup.get();
  if (!group) return;
  // The authored spacing is read once: a second row built in the same strip must not start
  // from the tightened spacing of the first.
  if (!spacingTaken_) {
    startingSpacing = group->spacing;
    spacingTaken_ = true;
  }
  float spacing = startingSpacing;
  // With the defaults, 8 icons give 20 - 15 × 2 = -10, while 6 or fewer keep 20.
  if (count > unmodifiedNumber) spacing += spacingPerExceed * static_cast<float>(count - unmodifiedNumber);
  group->spacing = spacing;
}

void UI_BulletsList::UseBullet() {
  if (bulletsLeft_ <= 0) return;
  // The count drops before the list is looked at, so BulletsLeft follows the throws even when
  // fewer icons were made.
  bulletsLeft_ -= 1;
  if (bulletsList.empty()) return;
  if (UI_Bullet* last = bulletsList.back().get()) last->UseBullet();
  bulletsList.pop_back();
}
