#pragma once
// A game with every component registered, a main camera of the game's size and counters of the
// enemy events, for the NPC tests.
#include <nlohmann/json.hpp>
#include <vector>

#include "app/registrations.h"
#include "core/game_actions.h"
#include "enemies/npc_entity.h"
#include "engine/assets/templates.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "support/game_fixture.h"

class EnemiesTest : public testing_support::GameTest {
 protected:
  EnemiesTest() {
    app::RegisterAllComponents();
    GameActions::ResetAll();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 16.2f;
    GameActions::OnEnemySpawned.Subscribe(engine::CallbackKey::Slot(this, 1),
                                          [this](NPCEntity* npc) { spawned.push_back(npc); });
    GameActions::OnEnemyDie.Subscribe(engine::CallbackKey::Slot(this, 2),
                                      [this](NPCEntity* npc) { died.push_back(npc); });
    GameActions::OnHostageDie.Subscribe(engine::CallbackKey::Slot(this, 3), [this] { ++hostageDeaths; });
  }
  ~EnemiesTest() override { GameActions::ResetAll(); }

  // A floor under the play area's centre, for bodies to land on.
  void MakeFloor(float y = -10.5f) {
    engine::GameObject* floor =
        engine::Templates::InstantiateTree(nlohmann::json::parse(R"({"name": "Floor", "layer": "Ground", "components": [
            {"type": "Rigidbody2D", "bodyType": "Static"}, {"type": "BoxCollider2D", "size": [30, 1]}]})"),
                                           "floor");
    floor->transform()->SetPosition({0, y});
  }

  // An NPC from its template, started, and past its grace period.
  NPCEntity* Spawn(const char* templatePath, engine::Vec2 at, bool pastGrace = true) {
    engine::GameObject* o = engine::Templates::Instantiate(templatePath, nullptr, at);
    EXPECT_NE(o, nullptr) << templatePath;
    if (!o) return nullptr;
    Frames(pastGrace ? 15 : 1);
    return o->GetComponent<NPCEntity>();
  }

  void Seconds(double s) { engine_->RunFor(s); }

  int DeathsOf(const NPCEntity* npc) const {
    int n = 0;
    for (const NPCEntity* d : died) n += d == npc;
    return n;
  }

  std::vector<NPCEntity*> spawned;
  std::vector<NPCEntity*> died;
  int hostageDeaths = 0;
};
