/*
 * Answers clock queries from the one bound TimeState. Bind swaps that state and falls back to a
 * default one on null, so g_state is never null. The game time and delta readers switch to the
 * fixed clock while inFixedStep is set; the unscaled ones do not.
 */
#include "engine/time/time.h"

namespace engine::Time {
namespace {
TimeState g_unbound;
TimeState* g_state = &g_unbound;
}  // namespace

void Bind(TimeState* state) { g_state = state ? state : &g_unbound; }
TimeState* State() { return g_state; }

float time() { return static_cast<float>(g_state->inFixedStep ? g_state->fixedTime : g_state->time); }
double timeAsDouble() { return g_state->inFixedStep ? g_state->fixedTime : g_state->time; }
float deltaTime() { return g_state->inFixedStep ? g_state->fixedDeltaTime : g_state->deltaTime; }
float unscaledTime() { return static_cast<float>(g_state->unscaledTime); }
double unscaledTimeAsDouble() { return g_state->unscaledTime; }
float unscaledDeltaTime() { return g_state->unscaledDeltaTime; }
float fixedDeltaTime() { return g_state->fixedDeltaTime; }
float fixedTime() { return static_cast<float>(g_state->fixedTime); }
float timeScale() { return g_state->timeScale; }
// Negative scales become 0, so the stored scale can't turn negative here.
void SetTimeScale(float scale) { g_state->timeScale = scale < 0.0f ? 0.0f : scale; }
long long frameCount() { return g_state->frameCount; }

}  // namespace engine::Time
