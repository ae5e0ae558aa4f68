// The characters and effects drawn through the render system: a ninja and an enemy posed by
// their animators, with bursts of the effect presets around them. The frame must show them; set
// TARVEK_FX_SHOT to a PNG path to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/object/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/rig.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

class RigShowcase : public testing_support::EngineTest {
 protected:
  GameObject* Character(const char* name, const char* atlas, const char* controller, Vec2 at, float facing) {
    auto* root = GameObject::Create(name);
    root->transform()->SetLocalPosition(at);
    root->transform()->SetLocalScale({facing, 1});
    auto* rig = root->AddComponent<Rig>();
    EXPECT_TRUE(rig->Build("Humanoid", atlas));
    auto* animator = root->AddComponent<Animator>();
    EXPECT_TRUE(animator->SetController(controller));
    return root;
  }
};

TEST_F(RigShowcase, CharactersAndEffectsAreDrawn) {
  LogCapture log;
  auto* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 3.6f;
  cam->backgroundColor = Color::FromRgba8(38, 30, 70);
  camObj->transform()->SetLocalPosition({0, 0.8f});

  GameObject* ninja = Character("Ninja", "NinjaAtlas", "Player", {-0.9f, -1.0f}, 1);
  GameObject* enemy = Character("Enemy", "EnemyAtlas", "Enemy", {0.9f, -1.0f}, -1);
  GameObject* aiming = Character("Aiming", "NinjaAtlas", "Player", {-0.9f, 1.5f}, 1);
  GameObject* flying = Character("Flying", "NinjaAtlas", "Player", {0.9f, 1.2f}, 1);
  aiming->GetComponent<Animator>()->SetBool("Aim", true);
  flying->GetComponent<Animator>()->Play("anim_main_flyingIdle");
  enemy->GetComponent<Animator>()->SetBool("Scared", true);

  ParticleSystem::Spawn("Blood", {1.0f, 0.1f}, 15);
  ParticleSystem::Spawn("Sparks", {-0.15f, -0.9f}, 10);
  ParticleSystem::Spawn("Explosion", {1.1f, 3.6f});
  ParticleSystem::Spawn("Confetti", {-1.2f, 3.0f}, -25);
  ParticleSystem::Spawn("Slash", {0.2f, 1.9f}, -70);
  ParticleSystem::Spawn("Dust", {-0.9f, -1.0f});
  ParticleSystem::Spawn("Smoke", {-1.6f, -1.4f});
  ParticleSystem::Spawn("ElectricSparks", {1.3f, -1.9f});
  auto* trail = ParticleSystem::Spawn("Trail", {-1.7f, 0.0f});

  auto& rs = engine_.GetSystem<RenderSystem>();
  for (int i = 0; i < 12; ++i) {
    trail->transform()->SetLocalPosition({-1.7f + 0.06f * static_cast<float>(i), 0.2f * std::sin(i * 0.5f)});
    Frames(1);
  }
  const char* out = std::getenv("TARVEK_FX_SHOT");
  std::string path = out ? out : ::testing::TempDir() + "fx_showcase.png";
  ASSERT_TRUE(rs.SaveScreenshotPng(path));

  // No piece, clip or preset failed to load or bind.
  for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;

  // The ninja's head and torso are drawn where the rig puts them, not the background.
  const Framebuffer& fb = rs.framebuffer();
  auto drawnAt = [&](Vec2 world) {
    Vec2 px = cam->WorldToPixelMatrix().Apply(world);
    Color c = fb.GetPixel(static_cast<int>(px.x), static_cast<int>(px.y));
    Color bg = cam->backgroundColor;
    return std::fabs(c.r - bg.r) + std::fabs(c.g - bg.g) + std::fabs(c.b - bg.b) > 0.1f;
  };
  Vec2 ninjaHead = ninja->transform()->Find("Hips/Torso/Head")->TransformPoint({0.03f, 0.34f});
  Vec2 ninjaTorso = ninja->transform()->Find("Hips/Torso")->TransformPoint({0.0f, 0.3f});
  EXPECT_TRUE(drawnAt(ninjaHead));
  EXPECT_TRUE(drawnAt(ninjaTorso));
  EXPECT_FALSE(drawnAt({-1.75f, -2.75f}));  // an empty corner keeps the background
}

}  // namespace
