#pragma once
// An engine whose resources folder is the test fixtures' templates folder, with the test
// components registered and console logging off.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "test_components.h"

namespace assets_test {

inline engine::EngineConfig AssetsConfig() {
  engine::EngineConfig c;
  c.seed = 1234;
  c.headless = true;
  c.resourcesDir = TARVEK_TEST_DATA_DIR "/templates";
  return c;
}

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() : engine_(AssetsConfig()) {
    engine::Log::SetConsoleEnabled(false);
    engine::Resources::ClearCache();
    RegisterTestComponents();
  }
  ~AssetsTest() override { engine::Log::SetConsoleEnabled(true); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick(engine_.time().fixedDeltaTime);
  }

  engine::Engine engine_;
  engine::LogCapture log_;
};

}  // namespace assets_test
