#include "engine/render/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Rasterizer::Begin(int x0, int y0, int x1, int y1) {
  x0_ = x0;
  y0_ = y0;
  w_ = std::max(0, x1 - x0);
  h_ = std::max(0, y1 - y0);
  size_t need = static_cast<size_t>(w_ + 2) * static_cast<size_t>(h_);
  if (cells_.size() < need) cells_.resize(need, 0.0f);
  if (rowMin_.size() < static_cast<size_t>(h_)) {
    rowMin_.resize(h_);
    rowMax_.resize(h_);
  }
  std::fill(rowMin_.begin(), rowMin_.begin() + h_, w_ + 1);
  std::fill(rowMax_.begin(), rowMax_.begin() + h_, -1);
  empty_ = true;
}

void Rasterizer::AddContour(std::span<const Vec2> points) {
  if (points.size() < 3 || w_ == 0 || h_ == 0) return;
  Vec2 offset{static_cast<float>(x0_), static_cast<float>(y0_)};
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i] - offset;
    Vec2 b = points[(i + 1) % points.size()] - offset;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    AddClippedEdge(a, b);
  }
}

// Splits an edge where it crosses the left and right sides of the box. The parts outside are
// pressed flat onto the side: what lies left of the box still covers everything right of it.
void Rasterizer::AddClippedEdge(Vec2 a, Vec2 b) {
  float w = static_cast<float>(w_);
  if (a.y == b.y) return;
  auto crossAt = [&](float x) {
    float t = (x - a.x) / (b.x - a.x);
    return Vec2{x, a.y + (b.y - a.y) * t};
  };
  // Collect the split points in order from a to b.
  Vec2 pts[4];
  int n = 0;
  pts[n++] = a;
  float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
  bool crossLeft = lo < 0.0f && hi > 0.0f;
  bool crossRight = lo < w && hi > w;
  if (a.x < b.x) {
    if (crossLeft) pts[n++] = crossAt(0.0f);
    if (crossRight) pts[n++] = crossAt(w);
  } else {
    if (crossRight) pts[n++] = crossAt(w);
    if (crossLeft) pts[n++] = crossAt(0.0f);
  }
  pts[n++] = b;
  for (int i = 0; i + 1 < n; ++i) {
    Vec2 p = pts[i], q = pts[i + 1];
    p.x = Clamp(p.x, 0.0f, w);
    q.x = Clamp(q.x, 0.0f, w);
    AddEdge(p, q);
  }
}

// Exact signed-area accumulation of one edge (x already inside [0, w]).
void Rasterizer::AddEdge(Vec2 p0, Vec2 p1) {
  if (std::fabs(p0.y - p1.y) <= 1e-9f) return;
  float dir = 1.0f;
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1.0f;
  }
  if (p1.y <= 0.0f || p0.y >= static_cast<float>(h_)) return;
  float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  float x = p0.x;
  if (p0.y < 0.0f) x -= p0.y * dxdy;
  int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
  int yEnd = std::min(h_, static_cast<int>(std::ceil(p1.y)));
  const int stride = w_ + 2;
  const float wmax = static_cast<float>(w_);
  for (int y = yStart; y < yEnd; ++y) {
    float* row = cells_.data() + static_cast<size_t>(y) * stride;
    float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
    float xnext = Clamp(x + dxdy * dy, 0.0f, wmax);
    float d = dy * dir;
    float xa = std::min(x, xnext), xb = std::max(x, xnext);
    float xaFloor = std::floor(xa);
    int xai = static_cast<int>(xaFloor);
    int xbi = static_cast<int>(std::ceil(xb));
    if (xbi <= xai + 1) {
      float xmf = 0.5f * (x + xnext) - xaFloor;
      row[xai] += d - d * xmf;
      row[xai + 1] += d * xmf;
      xbi = xai + 1;
    } else {
      float s = 1.0f / (xb - xa);
      float xaf = xa - xaFloor;
      float a0 = 0.5f * s * (1.0f - xaf) * (1.0f - xaf);
      float xbf = xb - static_cast<float>(xbi) + 1.0f;
      float am = 0.5f * s * xbf * xbf;
      row[xai] += d * a0;
      if (xbi == xai + 2) {
        row[xai + 1] += d * (1.0f - a0 - am);
      } else {
        float a1 = s * (1.5f - xaf);
        row[xai + 1] += d * (a1 - a0);
        for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += d * s;
        float a2 = a1 + static_cast<float>(xbi - xai - 3) * s;
        row[xbi - 1] += d * (1.0f - a2 - am);
      }
      row[xbi] += d * am;
    }
    rowMin_[y] = std::min(rowMin_[y], xai);
    rowMax_[y] = std::max(rowMax_[y], xbi);
    empty_ = false;
    x = xnext;
  }
}

namespace {

inline uint32_t CoverageByte(float acc, float scale) {
  float c = std::fabs(acc);
  if (c > 1.0f) c = 1.0f;
  return static_cast<uint32_t>(c * scale + 0.5f);
}

inline int TableIndex(float t) {
  if (!(t > 0.0f)) return 0;  // also catches NaN
  if (t >= 1.0f) return 255;
  return static_cast<int>(t * 255.0f + 0.5f);
}

}  // namespace

void Rasterizer::Fill(Framebuffer& target, const PixelSource& source, float opacity) {
  if (empty_) return;
  const int stride = w_ + 2;
  const float scale = Clamp01(opacity) * 255.0f;
  const bool opaqueSolid = source.kind == PixelSource::Kind::Solid && (source.solid >> 24) == 255;
  for (int y = 0; y < h_; ++y) {
    int lo = rowMin_[y], hi = rowMax_[y];
    if (hi < lo) continue;
    float* row = cells_.data() + static_cast<size_t>(y) * stride;
    int last = std::min(hi, w_ - 1);
    int py = y + y0_;
    uint32_t* out = target.pixels.data() + static_cast<size_t>(py) * target.width + x0_;
    float fy = static_cast<float>(py) + 0.5f;
    float acc = 0.0f;
    switch (source.kind) {
      case PixelSource::Kind::Solid: {
        const uint32_t src = source.solid;
        for (int x = lo; x <= last; ++x) {
          acc += row[x];
          uint32_t cov = CoverageByte(acc, scale);
          if (cov == 0) continue;
          if (cov == 255 && opaqueSolid)
            out[x] = src;
          else
            out[x] = BlendPixel(out[x], src, cov);
        }
        break;
      }
      case PixelSource::Kind::Linear: {
        float fx = static_cast<float>(lo + x0_) + 0.5f;
        float u = source.ux * fx + source.uy * fy + source.u0;
        for (int x = lo; x <= last; ++x, u += source.ux) {
          acc += row[x];
          uint32_t cov = CoverageByte(acc, scale);
          if (cov == 0) continue;
          out[x] = BlendPixel(out[x], source.table[TableIndex(u)], cov);
        }
        break;
      }
      case PixelSource::Kind::Radial: {
        float fx = static_cast<float>(lo + x0_) + 0.5f;
        float u = source.ux * fx + source.uy * fy + source.u0;
        float v = source.vx * fx + source.vy * fy + source.v0;
        for (int x = lo; x <= last; ++x, u += source.ux, v += source.vx) {
          acc += row[x];
          uint32_t cov = CoverageByte(acc, scale);
          if (cov == 0) continue;
          out[x] = BlendPixel(out[x], source.table[TableIndex(std::sqrt(u * u + v * v))], cov);
        }
        break;
      }
    }
    std::fill(row + lo, row + hi + 1, 0.0f);
  }
  empty_ = true;
}

}  // namespace engine
