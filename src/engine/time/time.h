#pragma once
// Game time (scaled, stops while paused), unscaled real time, frame time and the fixed step.
namespace engine {

struct TimeState {
  double time = 0.0;               // game time at the start of this frame
  double unscaledTime = 0.0;       // real time since start-up
  double fixedTime = 0.0;          // game time of the latest fixed step
  float deltaTime = 0.0f;          // game time of this frame
  float unscaledDeltaTime = 0.0f;  // real time of this frame
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch is cut to this much game time
  long long frameCount = 0;
  bool inFixedStep = false;
};

namespace Time {
// Inside FixedUpdate and physics callbacks, deltaTime is the fixed step and time the fixed time.
float time();
float deltaTime();
float unscaledTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float fixedTime();
float timeScale();
void SetTimeScale(float scale);
long long frameCount();
double timeAsDouble();
double unscaledTimeAsDouble();

// The engine binds its clock here; with none bound everything reads zero.
void Bind(TimeState* state);
TimeState* State();
}  // namespace Time

}  // namespace engine
