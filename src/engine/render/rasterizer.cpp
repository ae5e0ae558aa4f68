#include "engine/render/rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

void Rasterizer::Begin(int x0, int y0, int x1, int y1) {
  x0_ = x0;
  y0_ = y0;
  w_ = std::max(0, x1 - x0);
  h_ = std::max(0, y1 - y0);
  size_t need = static_cast<size_t>(w_ + 2) * static_cast<size_t>(h_);
  if (cells_.size() < need) cells_.resize(need, 0.0f);
  wordsPerRow_ = (w_ + 2 + 63) / 64;
  size_t words = static_cast<size_t>(wordsPerRow_) * static_cast<size_t>(h_);
  if (touched_.size() < words) touched_.resize(words, 0);
  yMin_ = h_;
  yMax_ = -1;
}

void Rasterizer::AddContour(std::span<const Vec2> points) {
  if (points.size() < 3 || w_ == 0 || h_ == 0) return;
  Vec2 offset{static_cast<float>(x0_), static_cast<float>(y0_)};
  // Each point is moved into the box's space once; edges join consecutive points.
  auto local = [&](Vec2 p, Vec2& out) {
    p = p - offset;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    // Absurdly far points are pulled in so the edge arithmetic stays finite.
    const float far = 4.0e6f;
    out = {Clamp(p.x, -far, far), Clamp(p.y, -far, far)};
    return true;
  };
  Vec2 first, a;
  if (!local(points[0], first)) return;
  a = first;
  for (size_t i = 1; i <= points.size(); ++i) {
    Vec2 b = first;
    if (i < points.size() && !local(points[i], b)) return;
    AddClippedEdge(a, b);
    a = b;
  }
}

// Splits an edge where it crosses the left and right sides of the box. The parts outside are
// pressed flat onto the side: what lies left of the box still covers everything right of it.
void Rasterizer::AddClippedEdge(Vec2 a, Vec2 b) {
  float w = static_cast<float>(w_);
  if (a.y == b.y) return;
  // Wholly right of the box, an edge only reaches the cells past its right side, which no
  // pixel reads.
  if (a.x >= w && b.x >= w) return;
  if (a.x >= 0.0f && a.x <= w && b.x >= 0.0f && b.x <= w) {  // most edges: nothing to split
    AddEdge(a, b);
    return;
  }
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

namespace {

// floor and ceil for the box's coordinates, which are never negative here: a truncation is
// cheaper than the library rounding without SSE4.1.
inline int FloorNonNegative(float v) { return static_cast<int>(v); }
inline int CeilNonNegative(float v) {
  int i = static_cast<int>(v);
  return static_cast<float>(i) < v ? i + 1 : i;
}

// Marks cells from..to (inclusive) of one row as touched.
inline void MarkRange(uint64_t* bits, int from, int to) {
  int w0 = from >> 6, w1 = to >> 6;
  uint64_t head = ~uint64_t{0} << (from & 63);
  uint64_t tail = ~uint64_t{0} >> (63 - (to & 63));
  if (w0 == w1) {
    bits[w0] |= head & tail;
    return;
  }
  bits[w0] |= head;
  for (int w = w0 + 1; w < w1; ++w) bits[w] = ~uint64_t{0};
  bits[w1] |= tail;
}

}  // namespace

// Exact signed-area accumulation of one edge (x already inside [0, w]).
void Rasterizer::AddEdge(Vec2 p0, Vec2 p1) {
  if (std::fabs(p0.y - p1.y) <= 1e-9f) return;
  float dir = 1.0f;
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1.0f;
  }
  if (p1.y <= 0.0f || p0.y >= static_cast<float>(h_)) return;
  // Cut the edge to the box's rows (in double: far endpoints lose no precision).
  double dxdyD = (static_cast<double>(p1.x) - p0.x) / (static_cast<double>(p1.y) - p0.y);
  double ya = std::max(0.0, static_cast<double>(p0.y)),
         yb = std::min(static_cast<double>(h_), static_cast<double>(p1.y));
  if (!(yb > ya)) return;
  double xsD = p0.x + (ya - p0.y) * dxdyD, xeD = p0.x + (yb - p0.y) * dxdyD;
  p0 = {static_cast<float>(std::clamp(xsD, 0.0, static_cast<double>(w_))), static_cast<float>(ya)};
  p1 = {static_cast<float>(std::clamp(xeD, 0.0, static_cast<double>(w_))), static_cast<float>(yb)};
  float dxdy = static_cast<float>(dxdyD);
  float x = p0.x;
  int yStart = std::max(0, FloorNonNegative(p0.y));
  int yEnd = std::min(h_, CeilNonNegative(p1.y));
  const int stride = w_ + 2;
  const float wmax = static_cast<float>(w_);
  if (dxdy == 0.0f) {
    // Vertical edges (rectangles, backdrops, walls) split between the same two cells each row.
    int xi = FloorNonNegative(x);
    float xf = static_cast<float>(xi);
    float frac = x - xf;
    for (int y = yStart; y < yEnd; ++y) {
      float d = (std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y)) * dir;
      float* row = cells_.data() + static_cast<size_t>(y) * stride;
      row[xi] += d - d * frac;
      row[xi + 1] += d * frac;
      uint64_t* bits = touched_.data() + static_cast<size_t>(y) * wordsPerRow_;
      bits[xi >> 6] |= uint64_t{1} << (xi & 63);
      bits[(xi + 1) >> 6] |= uint64_t{1} << ((xi + 1) & 63);
    }
    yMin_ = std::min(yMin_, yStart);
    yMax_ = std::max(yMax_, yEnd - 1);
    return;
  }
  for (int y = yStart; y < yEnd; ++y) {
    float* row = cells_.data() + static_cast<size_t>(y) * stride;
    uint64_t* bits = touched_.data() + static_cast<size_t>(y) * wordsPerRow_;
    float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
    float xnext = Clamp(x + dxdy * dy, 0.0f, wmax);
    float d = dy * dir;
    float xa = std::min(x, xnext), xb = std::max(x, xnext);
    int xai = FloorNonNegative(xa);
    float xaFloor = static_cast<float>(xai);
    int xbi = CeilNonNegative(xb);
    if (xbi <= xai + 1) {
      float xmf = 0.5f * (x + xnext) - xaFloor;
      row[xai] += d - d * xmf;
      row[xai + 1] += d * xmf;
      bits[xai >> 6] |= uint64_t{1} << (xai & 63);
      bits[(xai + 1) >> 6] |= uint64_t{1} << ((xai + 1) & 63);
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
      MarkRange(bits, xai, xbi);
    }
    x = xnext;
  }
  yMin_ = std::min(yMin_, yStart);
  yMax_ = std::max(yMax_, yEnd - 1);
}

namespace {

// Both clamp without branches (coverage flips between edge cells too often to predict); the
// comparisons are ordered so that NaN ends up as 0.
inline uint32_t CoverageByte(float acc, float scale) {
  float c = std::fabs(acc);
  c = c > 0.0f ? c : 0.0f;
  c = c < 1.0f ? c : 1.0f;
  return static_cast<uint32_t>(c * scale + 0.5f);
}

inline int TableIndex(float t) {
  t = t > 0.0f ? t : 0.0f;
  t = t < 1.0f ? t : 1.0f;
  return static_cast<int>(t * 255.0f + 0.5f);
}

}  // namespace

namespace {

// The image at (u, v) in its pixel coordinates, edges clamped.
inline uint32_t SampleBilinear(const Framebuffer& img, float u, float v) {
  if (img.width == 0 || img.height == 0 || !std::isfinite(u) || !std::isfinite(v)) return 0;
  float fx = Clamp(u - 0.5f, 0.0f, static_cast<float>(img.width - 1));
  float fy = Clamp(v - 0.5f, 0.0f, static_cast<float>(img.height - 1));
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  int x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
  uint32_t tx = static_cast<uint32_t>((fx - static_cast<float>(x0)) * 255.0f + 0.5f);
  uint32_t ty = static_cast<uint32_t>((fy - static_cast<float>(y0)) * 255.0f + 0.5f);
  uint32_t top = ScalePixel(img.At(x0, y0), 255 - tx) + ScalePixel(img.At(x1, y0), tx);
  uint32_t bottom = ScalePixel(img.At(x0, y1), 255 - tx) + ScalePixel(img.At(x1, y1), tx);
  return ScalePixel(top, 255 - ty) + ScalePixel(bottom, ty);
}

// The first set bit at or after `from`, or `none`.
inline int NextMarked(const uint64_t* bits, int words, int from, int none) {
  int w = from >> 6;
  if (w >= words) return none;
  uint64_t m = bits[w] & (~uint64_t{0} << (from & 63));
  while (m == 0) {
    if (++w >= words) return none;
    m = bits[w];
  }
  return w * 64 + std::countr_zero(m);
}

#if defined(__SSE2__)
// x * a / 255 rounded in each 16-bit lane, the same arithmetic ScalePixel does per channel
// (x, a <= 255, so nothing leaves its lane).
inline __m128i ScaleLanes(__m128i x, __m128i a) {
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha spread over its four lanes.
inline __m128i AlphaLanes(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

// n copies of one pixel (the library fill stays one pixel a step here).
inline void FillSpan(uint32_t* out, int n, uint32_t s) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i sv = _mm_set1_epi32(static_cast<int>(s));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), sv);
#endif
  for (; i < n; ++i) out[i] = s;
}

// out[i] = s + ScalePixel(out[i], 255 - alpha(s)): src-over of one already scaled pixel.
inline void BlendSolidSpan(uint32_t* out, int n, uint32_t s) {
  uint32_t inv = 255 - (s >> 24);
  if (inv == 0) {
    FillSpan(out, n, s);
    return;
  }
  if (s == 0) return;
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i a = _mm_set1_epi16(static_cast<short>(inv));
  const __m128i sv = _mm_set1_epi32(static_cast<int>(s));
  for (; i + 4 <= n; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    __m128i lo = ScaleLanes(_mm_unpacklo_epi8(d, zero), a);
    __m128i hi = ScaleLanes(_mm_unpackhi_epi8(d, zero), a);
    // Whole 32-bit adds, like the scalar blend.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(_mm_packus_epi16(lo, hi), sv));
  }
#endif
  for (; i < n; ++i) out[i] = s + ScalePixel(out[i], inv);
}

// out[i] = BlendPixel(out[i], src[i], coverage).
inline void BlendSpan(uint32_t* out, const uint32_t* src, int n, uint32_t coverage) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i c = _mm_set1_epi16(static_cast<short>(coverage));
  const __m128i full = _mm_set1_epi16(255);
  for (; i + 4 <= n; i += 4) {
    __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i slo = _mm_unpacklo_epi8(sp, zero), shi = _mm_unpackhi_epi8(sp, zero);
    if (coverage != 255) {  // ScalePixel by 255 is the identity
      slo = ScaleLanes(slo, c);
      shi = ScaleLanes(shi, c);
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    __m128i dlo = ScaleLanes(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, AlphaLanes(slo)));
    __m128i dhi = ScaleLanes(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, AlphaLanes(shi)));
    __m128i s = _mm_packus_epi16(slo, shi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(_mm_packus_epi16(dlo, dhi), s));
  }
#endif
  for (; i < n; ++i) out[i] = BlendPixel(out[i], src[i], coverage);
}

// The first clear bit at or after `from`, or `none`: where a run of touched cells ends.
inline int NextUnmarked(const uint64_t* bits, int words, int from, int none) {
  int w = from >> 6;
  if (w >= words) return none;
  uint64_t m = ~bits[w] & (~uint64_t{0} << (from & 63));
  while (m == 0) {
    if (++w >= words) return none;
    m = ~bits[w];
  }
  return w * 64 + std::countr_zero(m);
}

// out[i] = BlendPixel(out[i], src[i], coverage of i), the coverage byte repeated in all four
// bytes of cov[i]. A zero coverage leaves the pixel as it is.
inline void BlendCells(uint32_t* out, const uint32_t* src, const uint32_t* cov, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  for (; i + 4 <= n; i += 4) {
    __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i cp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cov + i));
    __m128i slo = ScaleLanes(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(cp, zero));
    __m128i shi = ScaleLanes(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(cp, zero));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    __m128i dlo = ScaleLanes(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, AlphaLanes(slo)));
    __m128i dhi = ScaleLanes(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, AlphaLanes(shi)));
    __m128i s = _mm_packus_epi16(slo, shi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(_mm_packus_epi16(dlo, dhi), s));
  }
#endif
  for (; i < n; ++i) {
    uint32_t c = cov[i] & 0xFFu;
    if (c) out[i] = (c == 255 && (src[i] >> 24) == 255) ? src[i] : BlendPixel(out[i], src[i], c);
  }
}

// Sweeps one row through its touched cells. The running sum of cells is the coverage; it
// changes only at touched cells, which come in runs (where edges cross the row) and are blended
// a run at a time. Between runs the coverage is constant, so inside spans are filled whole: a
// solid source with one pre-scaled pixel, the others read into a small buffer a piece at a time.
template <bool kSolid, class GetPixel>
inline void SweepRow(float* row, const uint64_t* bits, int words, int last, float scale, bool opaque, uint32_t* out,
                     GetPixel get) {
  constexpr int kChunk = 64;
  const int none = 1 << 30;
  float acc = 0.0f;
  uint32_t cov = 0;
  int x = NextMarked(bits, words, 0, none);
  while (x <= last) {
    int runEnd = std::min(NextUnmarked(bits, words, x + 1, none), last + 1);
    while (x < runEnd) {
      int n = std::min(kChunk, runEnd - x);
      uint32_t covs[kChunk], srcs[kChunk];
      for (int k = 0; k < n; ++k) {
        acc += row[x + k];
        row[x + k] = 0.0f;
        cov = CoverageByte(acc, scale);
        covs[k] = cov * 0x01010101u;
        srcs[k] = get(x + k);
      }
      BlendCells(out + x, srcs, covs, n);
      x += n;
    }
    int next = NextMarked(bits, words, x, none);
    int spanEnd = std::min(next, last + 1);
    if (cov && spanEnd > x) {
      if constexpr (kSolid) {
        BlendSolidSpan(out + x, spanEnd - x, ScalePixel(get(x), cov));
      } else if (cov == 255 && opaque) {
        for (int i = x; i < spanEnd; ++i) out[i] = get(i);
      } else {
        uint32_t buf[kChunk];
        for (int i = x; i < spanEnd; i += kChunk) {
          int n = std::min(kChunk, spanEnd - i);
          for (int k = 0; k < n; ++k) buf[k] = get(i + k);
          BlendSpan(out + i, buf, n, cov);
        }
      }
    }
    x = next;
  }
  // Cells past the box's right edge hold the pressed-flat parts of edges: just clear them.
  for (; x < none; x = NextMarked(bits, words, x + 1, none)) row[x] = 0.0f;
}

}  // namespace

void BlendCoverageRow(uint32_t* out, const uint8_t* coverage, int n, uint32_t src, uint32_t scale) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i k = _mm_set1_epi16(static_cast<short>(scale));
  const __m128i sv = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), zero);
  for (; i + 4 <= n; i += 4) {
    int four;
    std::memcpy(&four, coverage + i, 4);
    // Four coverages scaled (at most 255 * 256, within a lane), then each spread over its pixel.
    __m128i c = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), k), 8);
    __m128i pairs = _mm_unpacklo_epi16(c, c);
    __m128i slo = ScaleLanes(sv, _mm_unpacklo_epi32(pairs, pairs));
    __m128i shi = ScaleLanes(sv, _mm_unpackhi_epi32(pairs, pairs));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    __m128i dlo = ScaleLanes(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, AlphaLanes(slo)));
    __m128i dhi = ScaleLanes(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, AlphaLanes(shi)));
    __m128i s = _mm_packus_epi16(slo, shi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(_mm_packus_epi16(dlo, dhi), s));
  }
#endif
  for (; i < n; ++i) {
    uint32_t c = (coverage[i] * scale) >> 8;
    if (c) out[i] = BlendPixel(out[i], src, c);
  }
}

void Rasterizer::Fill(Framebuffer& target, const PixelSource& source, float opacity) {
  if (yMax_ < yMin_) return;
  const int stride = w_ + 2;
  const float scale = Clamp01(opacity) * 255.0f;
  const int last = w_ - 1;
  const int words = wordsPerRow_;
  // A gradient with no see-through colour fills its inside like a solid one.
  const bool tableOpaque = source.table != nullptr && source.tableOpaque;
  for (int y = yMin_; y <= yMax_; ++y) {
    uint64_t* bits = touched_.data() + static_cast<size_t>(y) * words;
    float* row = cells_.data() + static_cast<size_t>(y) * stride;
    int py = y + y0_;
    uint32_t* out = target.pixels.data() + static_cast<size_t>(py) * target.width + x0_;
    float fy = static_cast<float>(py) + 0.5f;
    float fx0 = static_cast<float>(x0_) + 0.5f;  // pixel centre of box column 0
    switch (source.kind) {
      case PixelSource::Kind::Solid: {
        uint32_t src = source.solid;
        SweepRow<true>(row, bits, words, last, scale, (src >> 24) == 255, out, [src](int) { return src; });
        break;
      }
      case PixelSource::Kind::Linear: {
        float u0 = source.ux * fx0 + source.uy * fy + source.u0;
        float ux = source.ux;
        const uint32_t* table = source.table;
        if (std::fabs(ux) * static_cast<float>(w_) < 0.5f / 255.0f) {
          uint32_t src = table[TableIndex(u0)];  // the gradient is constant along the row
          SweepRow<true>(row, bits, words, last, scale, (src >> 24) == 255, out, [src](int) { return src; });
        } else {
          SweepRow<false>(row, bits, words, last, scale, tableOpaque, out,
                          [=](int x) { return table[TableIndex(u0 + ux * static_cast<float>(x))]; });
        }
        break;
      }
      case PixelSource::Kind::Image: {
        float u0 = source.ux * fx0 + source.uy * fy + source.u0;
        float v0 = source.vx * fx0 + source.vy * fy + source.v0;
        float ux = source.ux, vx = source.vx;
        const Framebuffer* img = source.image;
        SweepRow<false>(row, bits, words, last, scale, false, out, [=](int x) {
          return SampleBilinear(*img, u0 + ux * static_cast<float>(x), v0 + vx * static_cast<float>(x));
        });
        break;
      }
      case PixelSource::Kind::Radial: {
        float u0 = source.ux * fx0 + source.uy * fy + source.u0;
        float v0 = source.vx * fx0 + source.vy * fy + source.v0;
        float ux = source.ux, vx = source.vx;
        const uint32_t* table = source.table;
        SweepRow<false>(row, bits, words, last, scale, tableOpaque, out, [=](int x) {
          float u = u0 + ux * static_cast<float>(x), v = v0 + vx * static_cast<float>(x);
          return table[TableIndex(std::sqrt(u * u + v * v))];
        });
        break;
      }
    }
    if (words == 1)  // narrow shapes: skip the library call
      bits[0] = 0;
    else
      std::fill(bits, bits + words, uint64_t{0});
  }
  yMin_ = h_;
  yMax_ = -1;
}

}  // namespace engine
