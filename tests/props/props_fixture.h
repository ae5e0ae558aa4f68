#pragma once
// Small scenes for the hazard tests: ground, victims with a Destructible that remember how they
// died, and the registrations the prop templates need.
#include <string>
#include <vector>

#include "audio/audio_registry.h"
#include "audio/game_sounds.h"
#include "engine/assets/engine_registrations.h"
#include "engine/audio/audio_registry.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/animation_registry.h"
#include "engine/render/render_registry.h"
#include "engine/time/time.h"
#include "props/destructible.h"
#include "props/props_registry.h"
#include "support/engine_fixture.h"

namespace props_test {

using namespace engine;

// Remembers every onDeath of the Destructible on its object, with the game time.
struct DeathLog : Component {
  std::vector<DeathCause> causes;
  std::vector<float> times;
  void Awake() override {
    if (auto* d = gameObject()->GetComponent<Destructible>())
      d->onDeath.Subscribe(CallbackKey::Slot(this, 1), [this](DeathCause c) {
        causes.push_back(c);
        times.push_back(Time::time());
      });
  }
  int Count() const { return static_cast<int>(causes.size()); }
};

class PropsTest : public testing_support::EngineTest {
 protected:
  PropsTest() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterGameAudioComponents();
    GameSounds::Register();
    RegisterPropComponents();
  }

  // An object that stays inactive until Activate, so fields can be set before Awake.
  GameObject* CreateInactive(const char* name, Vec2 at = {}, Transform* parent = nullptr) {
    GameObject* o = Create(name, parent);
    o->SetActive(false);
    o->transform()->SetPosition(at);
    return o;
  }

  GameObject* Ground(Vec2 center, Vec2 size, const char* name = "Ground") {
    GameObject* g = Create(name);
    g->SetLayer(LayerMask::NameToLayer("Ground"));
    g->transform()->SetPosition(center);
    g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
  }

  // A ball with a Destructible and a DeathLog, on the Enemy layer.
  DeathLog* Victim(Vec2 at, const char* name = "Victim", RigidbodyType2D type = RigidbodyType2D::Dynamic,
                   float radius = 0.3f, const char* layer = "Enemy") {
    GameObject* v = Create(name);
    v->SetLayer(LayerMask::NameToLayer(layer));
    v->transform()->SetPosition(at);
    v->AddComponent<Rigidbody2D>()->SetBodyType(type);
    v->AddComponent<CircleCollider2D>()->SetRadius(radius);
    v->AddComponent<Destructible>();
    return v->AddComponent<DeathLog>();
  }
};

}  // namespace props_test
