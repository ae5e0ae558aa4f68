#pragma once
// Pacing between ads: ready once more than `delay` seconds of game time have passed since the
// last Update (or since the game started, as time starts at 0).
class Timer {
 public:
  explicit Timer(float delay);

  void Update();
  // Logs the seconds since the last ad.
  bool IsReady() const;

  float time = 0.0f;
  float delay = 0.0f;
};
