// Effects made of layers inside layers stop at a set depth with a message instead of
// recursing without end (a layer that names its own preset would otherwise never finish).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "support/engine_fixture.h"

namespace {

using ParticleLayersTest = testing_support::EngineTest;

TEST_F(ParticleLayersTest, LayersNestedTooDeepAreRefusedWithAMessage) {
  engine::LogCapture logs;
  nlohmann::json effect = {{"duration", 1.0}};
  for (int i = 0; i < 1000; ++i) effect = {{"duration", 1.0}, {"children", nlohmann::json::array({std::move(effect)})}};
  auto* ps = Create("Sparks")->AddComponent<engine::ParticleSystem>();
  std::string error;
  EXPECT_TRUE(ps->ApplyJson(effect, error)) << error;
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "layers nest deeper than 16 levels")) << logs.lines().size();
  // Dismantled level by level: the library's own destruction of a deep tree recurses.
  while (effect.contains("children")) {
    nlohmann::json child = std::move(effect["children"][0]);
    effect = std::move(child);
  }
}

}  // namespace
