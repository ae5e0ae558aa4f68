#pragma once
// The collider shapes: box, circle, polygon (any simple outline) and edge chain.
#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  // Rounds the corners: the shape grows by this radius on every side.
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes(const Mat23& toBody, ShapeSink& sink) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
  float edgeRadius_ = 0.0f;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(const Mat23& toBody, ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
};

// Any simple outline, convex or not, in either winding: it is split into convex pieces of at most
// eight vertices.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(const Mat23& toBody, ShapeSink& sink) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open chain of segments (terrain), or a closed loop.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  bool closed() const { return closed_; }
  void SetClosed(bool closed);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes(const Mat23& toBody, ShapeSink& sink) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  bool closed_ = false;
  float edgeRadius_ = 0.0f;
};

}  // namespace engine
