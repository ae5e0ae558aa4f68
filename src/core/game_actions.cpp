/*
 * Gives the static events their storage and implements the two operations that touch both an event
 * and the projectile counter. Each event is constructed with its own identifier as a string, which
 * is the name its raises carry in the trace. RemoveBullet changes the counter and raises together,
 * while ResetAll returns the whole hub to its initial state.
 */
#include "core/game_actions.h"

engine::Event<> GameActions::OnInput("OnInput");
engine::Event<engine::GameObject*> GameActions::OnPlayerShoot("OnPlayerShoot");
engine::Event<NPCEntity*> GameActions::OnEnemySpawned("OnEnemySpawned");
engine::Event<NPCEntity*> GameActions::OnEnemyDie("OnEnemyDie");
engine::Event<> GameActions::OnHostageDie("OnHostageDie");
engine::Event<> GameActions::OnExplosionBoxDestroyed("OnExplosionBoxDestroyed");
engine::Event<GameData> GameActions::OnLevelFinished("OnLevelFinished");
engine::Event<> GameActions::OnNoAmmunitionLeft("OnNoAmmunitionLeft");
engine::Event<> GameActions::OnBulletDestroyed("OnBulletDestroyed");
engine::Event<> GameActions::OnPlayerDead("OnPlayerDead");
engine::Event<bool> GameActions::OnInputEnableChanged("OnInputEnableChanged");
engine::Event<engine::GameObject*> GameActions::OnLevelLoaded("OnLevelLoaded");
engine::Event<GameMode, int, int> GameActions::OnGameStarted("OnGameStarted");
engine::Event<bool> GameActions::OnPlayNext("OnPlayNext");
engine::Event<> GameActions::OnRestartLevel("OnRestartLevel");
engine::Event<> GameActions::OnSkipLevel("OnSkipLevel");
engine::Event<std::string> GameActions::OnReleaseRefused("OnReleaseRefused");

void GameActions::RemoveBullet() {
  // The count drops before the raise because GameController reads it inside OnBulletDestroyed: for
  // the last projectile it must see 1 - 1 = 0.
  BULLETS_EXISTS -= 1;
  OnBulletDestroyed.Raise();
}

void GameActions::ResetAll() {
  BULLETS_EXISTS = 0;
  // Events are cleared one by one, so a newly added event needs its own line here.
  OnInput.Clear();
  OnPlayerShoot.Clear();
  OnEnemySpawned.Clear();
  OnEnemyDie.Clear();
  OnHostageDie.Clear();
  OnExplosionBoxDestroyed.Clear();
  OnLevelFinished.Clear();
  OnNoAmmunitionLeft.Clear();
  OnBulletDestroyed.Clear();
  OnPlayerDead.Clear();
  OnInputEnableChanged.Clear();
  OnLevelLoaded.Clear();
  OnGameStarted.Clear();
  OnPlayNext.Clear();
  OnRestartLevel.Clear();
  OnSkipLevel.Clear();
  OnReleaseRefused.Clear();
}
