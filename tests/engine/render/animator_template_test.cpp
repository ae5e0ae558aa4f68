// Effects, rigs and animators authored in object templates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/animation_registry.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/rig.h"
#include "engine/render/rig_piece_renderer.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class AnimatorTemplateTest : public testing_support::EngineTest {
 protected:
  // The component types have to be registered before a template names them, since the tree refers
  // to "Rig", "Animator" and "ParticleSystem" only by text.
  AnimatorTemplateTest() { RegisterAnimationComponents(); }
};

TEST_F(AnimatorTemplateTest, CharacterTemplateBuildsRigAnimatorAndEffect) {
  // Capturing starts before the template is built, so the check at the end also covers messages
  // logged while the components read their fields.
  LogCapture log;
  auto tree = nlohmann::json::parse(R"({
    "name": "Enemy",
    "components": [
      {"type": "Rig", "description": "Humanoid", "atlas": "EnemyAtlas", "sortingOrder": 20},
      {"type": "Animator", "controller": "Enemy"}],
    "children": [
      {"name": "Smoke", "position": [0, 2],
       "components": [{"type": "ParticleSystem", "stopAction": "Destroy", "preset": "Smoke", "looping": false,
                       "duration": 0.5}]}]})");
  GameObject* enemy = Templates::InstantiateTree(tree, "Enemy");
  ASSERT_NE(enemy, nullptr);
  auto* rig = enemy->GetComponent<Rig>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->boneCount(), 16);
  EXPECT_EQ(rig->PieceRenderer("Head")->atlas()->name(), "EnemyAtlas");
  // The rig's sorting order from the template is added to the torso's own place within the rig: 20
  // + 11 = 31.
  EXPECT_EQ(rig->PieceRenderer("Torso")->sortingOrder, 20 + 11);

  auto* smoke = enemy->transform()->Find("Smoke")->gameObject()->GetComponent<ParticleSystem>();
  ASSERT_NE(smoke, nullptr);
  // The preset's look with the template's own timing, whatever order the fields were read in.
  EXPECT_FALSE(smoke->looping);
  EXPECT_FLOAT_EQ(smoke->duration, 0.5f);
  EXPECT_EQ(smoke->stopAction, ParticleStopAction::Destroy);
  // The template sets no rate, so this value has to come from the preset. Together with the two
  // overridden fields it shows that the preset fills in only what the template leaves out.
  EXPECT_FLOAT_EQ(smoke->rateOverTime, 12.0f);

  auto* animator = enemy->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // The animator and the effect are checked after two frames, when both must be running by
  // themselves; nothing here calls Play.
  Frames(2);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_TRUE(smoke->isPlaying());
  // A warning or an error from the build or from the first frames fails the test and prints its
  // text.
  for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

}  // namespace
