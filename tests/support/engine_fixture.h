#pragma once
// A fresh engine for each test, with console logging off and a fixed seed.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/object/engine.h"

namespace testing_support {

inline engine::EngineConfig TestConfig() {
  engine::EngineConfig c;
  c.seed = 1234;
  c.headless = true;
  return c;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine_(TestConfig()) { engine::Log::SetConsoleEnabled(false); }
  ~EngineTest() override { engine::Log::SetConsoleEnabled(true); }

  // Runs n frames of the fixed step (0.02 s).
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick(engine_.time().fixedDeltaTime);
  }
  void Seconds(double s) { engine_.RunFor(s); }
  engine::GameObject* Create(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent);
  }

  engine::Engine engine_;
};

}  // namespace testing_support
