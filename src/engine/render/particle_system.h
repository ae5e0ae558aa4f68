#pragma once
// ParticleSystem: a CPU particle emitter drawn with the Painter. Emission by rate over time,
// rate over distance and timed bursts, from a point, circle, cone or box; particles live a
// random lifetime, fall with a share of gravity, slow with drag, spin, and change size and
// colour over their life. All randomness comes from engine::Random, so a run with the same seed
// gives the same particles. Storage is allocated once for maxParticles; nothing is allocated
// per frame. Time is game time: the effect stops with the game.
//
// Presets are JSON files in resources/Particles/ ("Blood", "Sparks", ...). A preset may list
// "children": more emitters built as child objects, which Play/Stop/Clear/Pause drive too.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

// A value drawn uniformly in [min, max] each time a particle is born.
struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;
  float Sample() const;
};

// Piecewise-linear keys over a particle's normalised age (0 at birth, 1 at death).
struct ParticleCurve {
  struct Key {
    float time;
    float value;
  };
  std::vector<Key> keys;  // empty: always 1
  float Evaluate(float t) const;
};

struct ParticleGradient {
  struct Key {
    float time;
    Color color;
  };
  std::vector<Key> keys;  // empty: always white, opaque
  Color Evaluate(float t) const;
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle of the system
  int count = 10;
  int cycles = 1;         // how many times it repeats
  float interval = 0.1f;  // seconds between repeats
};

enum class ParticleShape { Point, Circle, Cone, Box };
enum class ParticleSimulationSpace { Local, World };
enum class ParticleDrawStyle { Circle, Square, Streak, Glow };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleStopAction { None, Disable, Destroy };

// The authored settings of an emitter (a preset is a set of these).
struct ParticleSettings {
  float duration = 1.0f;
  bool looping = true;
  bool playOnAwake = true;
  ParticleRange startLifetime{1.0f, 1.0f};
  ParticleRange startSpeed{5.0f, 5.0f};
  ParticleRange startSize{0.2f, 0.2f};
  ParticleRange startRotation{0.0f, 0.0f};
  ParticleRange angularVelocity{0.0f, 0.0f};
  Color startColor{1, 1, 1, 1};
  Color startColor2{1, 1, 1, 1};  // each particle's colour is drawn between the two
  float gravityModifier = 0.0f;
  float drag = 0.0f;  // fraction of the velocity lost per second
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 1000;
  ParticleStopAction stopAction = ParticleStopAction::None;

  bool emissionEnabled = true;
  float rateOverTime = 10.0f;     // particles per second
  float rateOverDistance = 0.0f;  // particles per unit the emitter moves
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 0.0f;    // circle and cone: spawn radius
  float shapeAngle = 25.0f;    // cone: half-angle of the spread, degrees
  float shapeRotation = 0.0f;  // turns the shape; at 0 it points along the object's up axis
  Vec2 shapeBoxSize{1.0f, 1.0f};
  float shapeArc = 360.0f;  // circle: the arc particles leave on, centred on the up axis

  ParticleCurve sizeOverLifetime;
  ParticleGradient colorOverLifetime;

  ParticleDrawStyle drawStyle = ParticleDrawStyle::Circle;
  float streakLength = 0.05f;  // streak: seconds of travel shown behind the particle
  float streakMinLength = 0.0f;
};

class ParticleSystem : public Renderer, public ParticleSettings {
 public:
  struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float rotation;  // degrees
    float angularVelocity;
    float size;
    Color color;
    float lifetime;
    float age;
  };

  std::string preset;  // authored: a preset applied at Awake
  // Renderer::color tints every particle.

  // Creates an object at a world pose (under `parent` if given) playing a preset, for effects
  // made from code. The preset's stopAction decides whether it destroys itself when done.
  static ParticleSystem* Spawn(const std::string& presetName, Vec2 position, float rotation = 0.0f,
                               Transform* parent = nullptr);

  // Authored through templates: loads a preset now, then re-applies the looping, duration and
  // stop action the template set, whichever order the fields came in.
  void SetPreset(const std::string& presetName);
  void SetLooping(bool value);
  void SetDuration(float seconds);
  void SetStopAction(ParticleStopAction action);

  // ---- control ----
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Births `count` particles at once (bounded by maxParticles).
  void Emit(int count);
  // Advances by dt seconds (the engine calls it each frame with the game's frame time).
  void Simulate(float dt);

  // Playing: started and not yet finished (still emitting, or particles still alive).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && emitting_ && !paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return count_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  const Particle* particles() const { return particles_.data(); }

  // Applies a preset's settings (fields missing from it keep their values); children listed in
  // it are created under this object. False with `error` on bad data, leaving this unchanged.
  // `source` names where the values came from in messages (a preset's resource path).
  bool ApplyJson(const nlohmann::json& j, std::string& error, std::string_view source = "an inline preset");
  // resources/Particles/<name>.json. False (error logged) when missing or malformed.
  bool LoadPreset(const std::string& name);

  void Awake() override;
  void Update() override;
  void Render(RenderContext& context) override;

 private:
  void EnsureStorage();
  void EmitOne(const Mat23& spawnToSim, float simRotation);
  void EmitMany(int count);
  void EmitBurstsAndRate(float from, float to, bool includeStart);
  void Finish();
  Vec2 WorldEmitterPosition() const;
  void ForEachChild(void (ParticleSystem::*fn)(bool), bool withChildren);
  void RenderParticle(Painter& painter, const Particle& p);
  bool ChildrenPlaying() const;

  std::vector<Particle> particles_;
  int count_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool fresh_ = false;  // just started: a burst at time 0 still fires
  float time_ = 0.0f;
  double rateAccumulator_ = 0.0;
  double distanceAccumulator_ = 0.0;
  Vec2 lastEmitterPosition_{};
  bool hasLastPosition_ = false;
  Paint scratchPaint_;  // reused by gradients while drawing
  bool presetApplied_ = false;
  std::optional<bool> authoredLooping_;
  std::optional<float> authoredDuration_;
  std::optional<ParticleStopAction> authoredStopAction_;
};

}  // namespace engine
