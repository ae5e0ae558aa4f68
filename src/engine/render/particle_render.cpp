// Drawing a ParticleSystem: each live particle as a dot, a spinning square, a streak stretched
// along its velocity, or a soft glow.
#include "engine/object/game_object.h"
#include "engine/render/particle_system.h"

namespace engine {

namespace {
// Channel by channel, so opaque white leaves the other colour unchanged.
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void ParticleSystem::RenderParticle(Painter& painter, const Particle& p) {
  // Normalised age for the curve and gradient. A lifetime of zero counts as fully aged, which
  // avoids the division.
  float t = p.lifetime > 0.0f ? Clamp01(p.age / p.lifetime) : 1.0f;
  Color c = Multiply(Multiply(p.color, colorOverLifetime.Evaluate(t)), color);
  float size = p.size * sizeOverLifetime.Evaluate(t);
  if (c.a <= 0.004f || size <= 0.0f) return;
  // Size is the full width, so 0.2 draws with a radius of 0.1.
  float radius = size * 0.5f;
  switch (drawStyle) {
    case ParticleDrawStyle::Circle:
      painter.FillCircle(p.position, radius, Paint::Solid(c));
      break;
    case ParticleDrawStyle::Square: {
      // Half-edge vectors turned by the particle's rotation. The corners are then listed in order
      // around the outline, so the polygon does not cross itself.
      Vec2 ax = Vec2{radius, 0.0f}.Rotated(p.rotation);
      Vec2 ay = Vec2{0.0f, radius}.Rotated(p.rotation);
      Vec2 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay, p.position - ax + ay};
      painter.FillPolygon(corners, Paint::Solid(c));
      break;
    }
    case ParticleDrawStyle::Streak: {
      // At speed 10 and streakLength 0.05 the tail lies 0.5 units behind. A shorter trail is
      // stretched to streakMinLength, and a particle almost at rest uses up, as it has no usable
      // direction to divide out.
      Vec2 trail = p.velocity * streakLength;
      float len = trail.Length();
      if (len < streakMinLength) trail = (len > 1e-5f ? trail / len : Vec2::Up()) * streakMinLength;
      Vec2 tail = p.position - trail;
      // Bright at the head, fading to nothing along the tail.
      scratchPaint_.kind = Paint::Kind::Linear;
      scratchPaint_.start = tail;
      scratchPaint_.end = p.position;
      // The paint is shared with the glow style, so this drops a third stop left from there.
      scratchPaint_.stops.resize(2);
      scratchPaint_.stops[0] = {0.0f, c.WithAlpha(0.0f)};
      scratchPaint_.stops[1] = {1.0f, c};
      painter.FillCapsule(tail, p.position, radius, scratchPaint_);
      break;
    }
    case ParticleDrawStyle::Glow: {
      // A hot core in the particle's colour falling off smoothly to transparent.
      scratchPaint_.kind = Paint::Kind::Radial;
      scratchPaint_.center = p.position;
      scratchPaint_.radius = radius;
      scratchPaint_.stops.resize(3);
      scratchPaint_.stops[0] = {0.0f, c};
      scratchPaint_.stops[1] = {0.35f, c.WithAlpha(c.a * 0.55f)};
      scratchPaint_.stops[2] = {1.0f, c.WithAlpha(0.0f)};
      painter.FillCircle(p.position, radius, scratchPaint_);
      break;
    }
  }
}

void ParticleSystem::Render(RenderContext& context) {
  if (count_ == 0 || color.a <= 0.0f) return;
  // Local particles are stored in the emitter's frame and follow it through this transform; world
  // particles already hold final positions. The choice must agree with EmitMany and Simulate.
  if (simulationSpace == ParticleSimulationSpace::Local && gameObject()) {
    context.UseLocalSpace(*transform());
  } else {
    context.UseWorldSpace();
  }
  // Slots from count_ upward are dead. Drawing order is storage order, which stops matching birth
  // order once Simulate moves a particle into a freed slot.
  for (int i = 0; i < count_; ++i) RenderParticle(context.painter, particles_[static_cast<size_t>(i)]);
}

}  // namespace engine
