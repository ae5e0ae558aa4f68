#pragma once
// Small scenes for the player's tests: a camera, static surfaces, the Standard character, and a
// finger driven in world units.
#include <string>

#include "app/registrations.h"
#include "core/game_actions.h"
#include "engine/assets/templates.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "player/player_controller.h"
#include "support/game_fixture.h"

namespace player_test {

class PlayerTest : public testing_support::GameTest {
 protected:
  PlayerTest() {
    app::RegisterAllComponents();
    MakeCamera();
  }
  ~PlayerTest() override { GameActions::ResetAll(); }

  // A new run with nothing but the camera (for tables of whole scenes).
  void Fresh() {
    GameActions::ResetAll();
    Restart();
    MakeCamera();
  }
  void MakeCamera() {
    GameActions::ResetAll();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->orthographicSize = 16.2f;
  }

  // A static box; rotation in degrees.
  engine::GameObject* Surface(const char* name, engine::Vec2 center, engine::Vec2 size, float rotation = 0.0f,
                              const char* layer = "Ground") {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->transform()->SetPositionAndRotation(center, rotation);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return o;
  }

  // The Standard character standing at `feet` (it drops onto the surface below and lands).
  PlayerController* Character(engine::Vec2 feet) {
    engine::GameObject* o =
        engine::Templates::Instantiate("Characters/StandardCharacter", nullptr, feet + engine::Vec2{0, 0.05f});
    if (!o) return nullptr;
    auto* pc = o->GetComponent<PlayerController>();
    for (int i = 0; i < 50 && pc && !pc->IsStanding(); ++i) Frames(1);
    return pc;
  }

  engine::InputSystem& Input() { return engine_->GetSystem<engine::InputSystem>(); }
  engine::Vec2 Screen(engine::Vec2 world) const { return camera_->WorldToScreenPoint(world); }
  void Press(engine::Vec2 world) {
    Input().QueuePointerMove(Screen(world));
    Input().QueueButtonDown(0, Screen(world));
    Frames(1);
  }
  void MoveTo(engine::Vec2 world) {
    Input().QueuePointerMove(Screen(world));
    Frames(1);
  }
  void Release(engine::Vec2 world) {
    Input().QueuePointerMove(Screen(world));
    Input().QueueButtonUp(0, Screen(world));
    Frames(1);
  }
  void Tap(engine::Vec2 world) {
    Press(world);
    Release(world);
  }

  engine::Camera* camera_ = nullptr;
};

}  // namespace player_test
