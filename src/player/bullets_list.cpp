/*
 * Keeps the ammunition strip in step with the throws. Awake finds the strip, Start fills it from
 * the level and game mode, and each shot heard while the component is enabled then spends one
 * bullet.
 */
#include "player/bullets_list.h"

#include "core/game_actions.h"
#include "core/game_controller.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "levels/level_data.h"

void BulletsList::Awake() {
  if (!bulletsList) bulletsList = gameObject()->GetComponent<UI_BulletsList>();
}

void BulletsList::OnEnable() { GameActions::OnPlayerShoot.Subscribe(this, &BulletsList::OnPlayerShoot); }

void BulletsList::OnDisable() { GameActions::OnPlayerShoot.Unsubscribe(this, &BulletsList::OnPlayerShoot); }

BulletSprites BulletsList::SpritesFor(GameMode mode) const {
  for (const BulletSprites& s : bulletsSprites)
    if (s.mode == mode) return s;
  return BulletSprites{mode, {}, {}};
}

void BulletsList::Start() {
  auto* controller = engine::Engine::Current().FindObjectOfType<GameController>();
  if (!controller || !bulletsList) return;
  const GameData& data = controller->GetGameData();
  // Without level data the strip starts with zero throws.
  const int count = data.LevelData() ? data.LevelData()->BulletsAmount() : 0;
  bulletsList->InitializeBulletSprites(count, SpritesFor(data.Mode()));
}

void BulletsList::OnPlayerShoot(engine::GameObject* /*character*/) {
  if (!bulletsList) return;
  bulletsList->UseBullet();
  // Checked after spending: if one bullet was left, this throw brings it to 0 and raises the event
  // at once.
  if (bulletsList->BulletsLeft() == 0) GameActions::OnNoAmmunitionLeft.Raise();
}
