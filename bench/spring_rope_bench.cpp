// One physics step of a spring rope of 40 free points hanging from a static hook, in sub-steps
// of 1 ms (iterations 20), as a level's rope runs. Also counts heap allocations during the steps:
// the rope must not allocate per step, and the run is marked failed when it does.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "props/rope/dynamic_rope.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocator; GCC cannot see that they pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void BM_SpringRopeStep(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine engine(config);
  engine::GameObject* hook = engine::GameObject::Create("Hook");
  auto* body = hook->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Static);
  auto* rope = engine::GameObject::Create("Rope")->AddComponent<QuorvexRope::DynamicRope>();
  rope->ropeLength = 16.4f;  // 40 free points at the default spacing of 0.4
  rope->iterations = 20;
  rope->upperConnect = body;
  rope->CreateTestRope();
  for (int i = 0; i < 50; ++i) rope->Step(0.02f);  // let it fall into its swing first

  const long long before = gAllocations.load();
  long long steps = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rope->Step(0.02f));
    ++steps;
  }
  const long long allocations = gAllocations.load() - before;
  state.counters["points"] = static_cast<double>(rope->Particles().size() - 1);
  state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
  if (allocations > 0) state.SkipWithError("the rope allocated while stepping");
}
BENCHMARK(BM_SpringRopeStep);

}  // namespace
