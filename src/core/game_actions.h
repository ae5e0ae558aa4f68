#pragma once
// GameActions: the static hub through which gameplay components talk to the level controller,
// the panels and each other without holding references. Process-wide: nothing here is reset
// when scenes change, so every subscriber unsubscribes when it is disabled or destroyed.
//
//   GameActions::OnEnemyDie.Subscribe(this, &GameController::OnEnemyDie);
//   GameActions::OnEnemyDie.Raise(this);
//
// Every raise is written to the trace under the event's name.
#include <cstdint>
#include <string>

#include "core/game_data.h"
#include "core/game_mode.h"
#include "engine/core/event.h"
#include "engine/object/game_object.h"

class NPCEntity;  // an enemy or hostage component (engine::Component)

// How an NPC appears in the trace (its object's name); defined with NPCEntity, where the type
// is complete.
engine::TraceValue ToTraceValue(NPCEntity* npc);

class GameActions {
 public:
  // Thrown projectiles (kunais, grenades) that exist in the level right now.
  static inline int32_t BULLETS_EXISTS = 0;
  // A projectile was created.
  static void AddBullet() { BULLETS_EXISTS += 1; }
  // A projectile ended: the count drops and OnBulletDestroyed follows at once.
  static void RemoveBullet();

  static engine::Event<> OnInput;
  static engine::Event<engine::GameObject*> OnPlayerShoot;  // the thrower's character object
  static engine::Event<NPCEntity*> OnEnemySpawned;
  static engine::Event<NPCEntity*> OnEnemyDie;
  static engine::Event<> OnHostageDie;
  static engine::Event<> OnExplosionBoxDestroyed;
  static engine::Event<GameData> OnLevelFinished;
  static engine::Event<> OnNoAmmunitionLeft;
  static engine::Event<> OnBulletDestroyed;
  static engine::Event<> OnPlayerDead;
  static engine::Event<bool> OnInputEnableChanged;          // enabled
  static engine::Event<engine::GameObject*> OnLevelLoaded;  // the level's root object
  static engine::Event<GameMode, int, int> OnGameStarted;   // mode, worldId, levelId
  static engine::Event<bool> OnPlayNext;                    // newLevel
  static engine::Event<> OnRestartLevel;
  static engine::Event<> OnSkipLevel;
  static engine::Event<std::string> OnReleaseRefused;  // why the release did nothing

  // Drops every subscription and zeroes the counter: a fresh run in the same process (tests).
  static void ResetAll();
};
