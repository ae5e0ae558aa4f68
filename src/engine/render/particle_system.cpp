/*
 * Runs the emitter's playback, births and motion over one preallocated array whose first count_
 * entries are the live particles. Play and Stop set the flags that Simulate reads; Simulate ages
 * and moves the living first, then turns elapsed time and distance into births through EmitMany
 * and EmitOne. EnsureStorage has to match the array to maxParticles before births. Once emission
 * has ended, no particle is left and no direct child is playing, Simulate calls Finish, which
 * carries out the stop action.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr int kMaxBurstRepeatsPerStep = 1000;  // a burst with a tiny interval cannot hang a frame
}  // namespace

// A fixed range draws nothing, so it does not advance the random sequence.
float ParticleRange::Sample() const { return min == max ? min : Random::Range(min, max); }

// Holds the first value before the first key and the last value after the last. With keys (0, 1)
// and (1, 0), t = 0.25 gives 0.75. The scan relies on rising key times.
float ParticleCurve::Evaluate(float t) const {
  if (keys.empty()) return 1.0f;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      float span = b.time - a.time;
      // Keys closer together than this act as a step, avoiding a division by almost zero.
      return span > 1e-6f ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
    }
  }
  return keys.back().value;
}

Color ParticleGradient::Evaluate(float t) const {
  if (keys.empty()) return {1, 1, 1, 1};
  if (t <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      float span = b.time - a.time;
      return span > 1e-6f ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return keys.back().color;
}

// ---- lifecycle ----

void ParticleSystem::Awake() {
  // A preset named from code before the object woke up (templates load theirs as they read it).
  if (!preset.empty() && !presetApplied_) {
    // A copy, because SetPreset assigns to preset while its argument is still in use.
    std::string name = preset;
    SetPreset(name);
  }
  EnsureStorage();
  // Read after the preset is applied, so the preset's own playOnAwake counts.
  if (playOnAwake) Play(true);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

// Resizes only when maxParticles has changed. Lowering it to 200 with 500 alive keeps the first
// 200 slots and drops the rest.
void ParticleSystem::EnsureStorage() {
  maxParticles = std::max(0, maxParticles);
  if (particles_.size() != static_cast<size_t>(maxParticles)) {
    particles_.resize(static_cast<size_t>(maxParticles));
    count_ = std::min(count_, maxParticles);
  }
}

// Passing true makes each child carry the call to its own children. A child object without a
// ParticleSystem ends the descent there.
void ParticleSystem::ForEachChild(void (ParticleSystem::*fn)(bool), bool withChildren) {
  if (!withChildren || !gameObject()) return;
  for (Transform* child : transform()->children())
    if (auto* ps = child->gameObject()->GetComponent<ParticleSystem>()) (ps->*fn)(true);
}

// Resumes if paused, starts a new cycle if stopped or no longer emitting, and otherwise leaves the
// running cycle alone. Particles still alive are kept on a restart.
void ParticleSystem::Play(bool withChildren) {
  EnsureStorage();
  if (paused_) {
    paused_ = false;  // a paused effect resumes where it stood
  } else if (!playing_ || !emitting_) {
    playing_ = true;
    emitting_ = true;
    fresh_ = true;
    time_ = 0.0f;
    rateAccumulator_ = 0.0;
    distanceAccumulator_ = 0.0;
    // Movement made while stopped must not count as distance to emit over.
    hasLastPosition_ = false;
  }
  ForEachChild(&ParticleSystem::Play, withChildren);
}

// With particles still alive, a plain stop leaves playing_ set so Simulate can age them out and
// reach Finish. The other cases end playback here without running stopAction.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  emitting_ = false;
  paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
    count_ = 0;
    playing_ = false;
  } else if (count_ == 0) {
    playing_ = false;
  }
  if (withChildren && gameObject())
    for (Transform* child : transform()->children())
      if (auto* ps = child->gameObject()->GetComponent<ParticleSystem>()) ps->Stop(true, behavior);
}

void ParticleSystem::Clear(bool withChildren) {
  count_ = 0;
  if (!emitting_) playing_ = false;
  ForEachChild(&ParticleSystem::Clear, withChildren);
}

void ParticleSystem::Pause(bool withChildren) {
  if (playing_) paused_ = true;
  ForEachChild(&ParticleSystem::Pause, withChildren);
}

// ---- emission ----

Vec2 ParticleSystem::WorldEmitterPosition() const { return gameObject() ? transform()->position() : Vec2{}; }

void ParticleSystem::EmitOne(const Mat23& spawnToSim, float simRotation) {
  // A full array drops the birth; no living particle is replaced.
  if (count_ >= static_cast<int>(particles_.size())) return;
  // Position and direction in the shape's own space (up = the emission axis).
  Vec2 pos{};
  Vec2 dir = Vec2::Up();
  switch (shape) {
    case ParticleShape::Point:
      dir = Vec2::Up().Rotated(Random::Range(-180.0f, 180.0f));
      break;
    case ParticleShape::Circle: {
      // The arc is centred on up: 90 degrees gives -45 to 45.
      float half = Clamp(shapeArc, 0.0f, 360.0f) * 0.5f;
      dir = Vec2::Up().Rotated(Random::Range(-half, half));
      // The square root spreads births evenly over the area: a draw of 0.25 lands at half the
      // radius, which encloses a quarter of the disc.
      pos = dir * (shapeRadius * std::sqrt(Random::value()));
      break;
    }
    case ParticleShape::Cone: {
      float spread = Clamp(shapeAngle, 0.0f, 180.0f);
      dir = Vec2::Up().Rotated(Random::Range(-spread, spread));
      pos = Vec2::Right() * Random::Range(-shapeRadius, shapeRadius);
      break;
    }
    case ParticleShape::Box:
      pos = {Random::Range(-0.5f, 0.5f) * shapeBoxSize.x, Random::Range(-0.5f, 0.5f) * shapeBoxSize.y};
      break;
  }
  pos = pos.Rotated(shapeRotation);
  dir = dir.Rotated(shapeRotation);

  // The slot may hold a dead particle's data, so a field added to Particle must be set here too.
  Particle& p = particles_[static_cast<size_t>(count_++)];
  p.position = spawnToSim.Apply(pos);
  p.velocity = dir.Rotated(simRotation) * startSpeed.Sample();
  // The floor keeps age divided by lifetime finite.
  p.lifetime = std::max(1e-3f, startLifetime.Sample());
  p.size = startSize.Sample();
  p.rotation = startRotation.Sample() + simRotation;
  p.angularVelocity = angularVelocity.Sample();
  p.color = Color::Lerp(startColor, startColor2, startColor == startColor2 ? 0.0f : Random::value());
  p.age = 0.0f;
}

void ParticleSystem::EmitMany(int count) {
  if (count <= 0) return;
  EnsureStorage();
  // World space: particles are born at the emitter's world pose and stay there; local space:
  // they are born in the emitter's own frame and move with it.
  Mat23 spawnToSim;
  float simRotation = 0.0f;
  if (simulationSpace == ParticleSimulationSpace::World && gameObject()) {
    const Transform* t = transform();
    // Unit scale: the emitter's own scale does not affect world-space births.
    spawnToSim = Mat23::TRS(t->position(), t->rotation(), {1, 1});
    simRotation = t->rotation();
  }
  for (int i = 0; i < count; ++i) EmitOne(spawnToSim, simRotation);
}

void ParticleSystem::Emit(int count) {
  if (!playing_) {
    playing_ = true;  // emitted particles play out even on a stopped system
    emitting_ = false;
  }
  EmitMany(count);
}

// The window excludes from and includes to, so a burst at 0.5 fires in the step 0 to 0.5 and not
// again in 0.5 to 1. includeStart admits a burst exactly at from when a cycle begins.
void ParticleSystem::EmitBurstsAndRate(float from, float to, bool includeStart) {
  for (const ParticleBurst& b : bursts) {
    int repeats = std::min(std::max(1, b.cycles), kMaxBurstRepeatsPerStep);
    for (int k = 0; k < repeats; ++k) {
      float at = b.time + static_cast<float>(k) * std::max(0.0f, b.interval);
      // Later repeats are never earlier, so the rest can be skipped.
      if (at > duration) break;
      if ((at > from || (includeStart && at >= from)) && at <= to) EmitMany(b.count);
    }
  }
  // Fractions carry over: 10 per second at 0.016 s adds 0.16 a step, so the seventh step reaches
  // 1.12, births one and keeps 0.12. The small bias below counts a sum such as 0.9999 as one.
  rateAccumulator_ += static_cast<double>(std::max(0.0f, rateOverTime)) * (to - from);
  int n = static_cast<int>(std::floor(rateAccumulator_ + 1e-3));
  if (n > 0) {
    rateAccumulator_ -= n;
    EmitMany(n);
  }
}

void ParticleSystem::Finish() {
  playing_ = false;
  emitting_ = false;
  if (!gameObject()) return;
  if (stopAction == ParticleStopAction::Destroy) {
    if (Engine* e = Engine::CurrentOrNull()) e->Destroy(gameObject());
  } else if (stopAction == ParticleStopAction::Disable) {
    gameObject()->SetActive(false);
  }
}

// ---- simulation ----

void ParticleSystem::Simulate(float dt) {
  if (!playing_ || paused_ || !(dt >= 0.0f)) return;  // also refuses NaN
  EnsureStorage();

  // Existing particles first: age, move, and drop the expired (swap-remove keeps storage dense).
  Vec2 gravity = Vec2::Down() * (kGravity * gravityModifier);
  // Turned into the emitter's frame, so local particles still fall towards world down when the
  // emitter is rotated.
  if (simulationSpace == ParticleSimulationSpace::Local && gameObject())
    gravity = transform()->InverseTransformDirection(gravity);
  // Exponential, so the slowdown does not depend on step size: drag 1 leaves about 0.37 of the
  // speed after one second, however it is divided.
  const float damping = drag > 0.0f ? std::exp(-drag * dt) : 1.0f;
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index stays put because the particle moved into this slot has yet to be aged.
      p = particles_[static_cast<size_t>(--count_)];
      continue;
    }
    p.velocity += gravity * dt;
    p.velocity *= damping;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    ++i;
  }

  if (emitting_ && emissionEnabled) {
    if (rateOverDistance > 0.0f) {
      Vec2 now = WorldEmitterPosition();
      if (hasLastPosition_) distanceAccumulator_ += Vec2::Distance(now, lastEmitterPosition_) * rateOverDistance;
      lastEmitterPosition_ = now;
      hasLastPosition_ = true;
      int n = static_cast<int>(std::floor(distanceAccumulator_ + 1e-3));
      if (n > 0) {
        distanceAccumulator_ -= n;
        EmitMany(n);
      }
    }
    // Walk the step through the cycle, wrapping at the end of each loop.
    float remaining = dt;
    // With duration 1, time 0.8 and dt 0.5, a looping emitter covers 0.8 to 1.0 and then 0 to 0.3.
    // The guard limits one call to 64 such pieces.
    for (int guard = 0; guard < 64; ++guard) {
      float end = std::min(time_ + remaining, duration);
      EmitBurstsAndRate(time_, end, fresh_);
      fresh_ = false;
      remaining -= end - time_;
      time_ = end;
      if (time_ < duration || duration <= 0.0f) break;
      if (!looping) {
        emitting_ = false;
        break;
      }
      time_ = 0.0f;
      fresh_ = true;  // the next cycle's bursts at time 0 fire
      if (remaining <= 0.0f) break;
    }
  } else if (emitting_) {
    // The clock runs even with emission disabled, so a system that does not loop can still end.
    time_ = std::min(time_ + dt, duration);
    if (time_ >= duration) {
      if (looping) {
        time_ = 0.0f;
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && count_ == 0 && !ChildrenPlaying()) Finish();
}

// Reads playing_ directly, so a paused child also holds its parent back from finishing.
bool ParticleSystem::ChildrenPlaying() const {
  if (!gameObject()) return false;
  for (Transform* child : transform()->children())
    if (auto* ps = child->gameObject()->GetComponent<ParticleSystem>(); ps && ps->playing_) return true;
  return false;
}

ParticleSystem* ParticleSystem::Spawn(const std::string& presetName, Vec2 position, float rotation, Transform* parent) {
  GameObject* o = GameObject::Create(presetName, parent);
  o->transform()->SetPositionAndRotation(position, rotation);
  auto owned = std::make_unique<ParticleSystem>();
  // Set before the component is attached, so that Awake finds the name and loads it.
  owned->preset = presetName;
  auto* ps = static_cast<ParticleSystem*>(o->AddComponent(std::move(owned)));
  return ps;
}

}  // namespace engine
