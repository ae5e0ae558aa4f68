/*
 * Registers the components that show and track the player's bullets, with the sprite record they
 * draw on. Each call ties a name to a member, and Operation does so for a method, so UseBullet can
 * be reached by name on both the single bullet and the list. The kunai icons are registered by
 * their own function, called at the end.
 */
#include "engine/assets/component_registration.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "player/bullets_list.h"
#include "player/kunai_icon_sprites.h"
#include "player/player_registry.h"
#include "player/ui_bullet.h"
#include "player/ui_bullets_list.h"

void RegisterAmmunitionComponents() {
  using namespace engine;
  RegisterRecord<BulletSprites>("BulletSprites")
      .Field("mode", &BulletSprites::mode)
      .Field("icon", &BulletSprites::icon)
      .Field("backgroundIcon", &BulletSprites::backgroundIcon);
  RegisterComponent<UI_Bullet>("UI_Bullet")
      .Field("shadowImage", &UI_Bullet::shadowImage)
      .Field("bulletImage", &UI_Bullet::bulletImage)
      .Operation("UseBullet", &UI_Bullet::UseBullet);
  RegisterComponent<UI_BulletsList>("UI_BulletsList")
      .Field("bulletPrefab", &UI_BulletsList::bulletPrefab)
      .Field("bulletsListTransform", &UI_BulletsList::bulletsListTransform)
      .Field("layoutGroup", &UI_BulletsList::layoutGroup)
      .Field("unmodifiedNumber", &UI_BulletsList::unmodifiedNumber)
      .Field("startingSpacing", &UI_BulletsList::startingSpacing)
      .Field("spacingPerExceed", &UI_BulletsList::spacingPerExceed)
      .Operation("UseBullet", &UI_BulletsList::UseBullet);
  RegisterComponent<BulletsList>("BulletsList")
      .Field("bulletsList", &BulletsList::bulletsList)
      .Field("bulletsSprites", &BulletsList::bulletsSprites);
  // Calling it here means that code which registers the ammunition components gets the kunai
  // sprites too and need not call it separately.
  RegisterKunaiIconSprites();
}
