/*
 * Draws ground from an outline in layers chosen by a profile. Profiles are parsed from JSON and
 * cached by name, with "world" standing for a name that can change while running. Rendering
 * smooths the points if asked, gathers the edges that face up into runs and places the band,
 * highlight, tufts and pebbles along them; runs that face down carry icicles. Decorations are
 * spaced by length and varied by a hash of their position, so no random state is kept. Later
 * layers cover earlier ones, so the order of the blocks in Render matters.
 */
#include "engine/render/sprite_shape.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/object/transform.h"
#include "engine/render/paint_json.h"
#include "engine/render/saturating_cast.h"

namespace engine {

namespace {
std::string& WorldProfileName() {
  static std::string name = "DuskCity";
  return name;
}
}  // namespace

// Changes only the name. A renderer given "world" earlier keeps the profile resolved then, while
// one with no profile looks the name up on each draw and follows the change.
void SpriteShapeProfile::SetWorldProfile(const std::string& name) { WorldProfileName() = name; }
const std::string& SpriteShapeProfile::worldProfile() { return WorldProfileName(); }

// Absent sections leave the struct's defaults, and an edge, highlight, outline or decoration that
// is not an object is skipped. A section that fails to parse drops the half-filled profile.
std::shared_ptr<const SpriteShapeProfile> SpriteShapeProfile::FromJson(const std::string& name, const nlohmann::json& j,
                                                                       std::string& error) {
  auto p = std::make_shared<SpriteShapeProfile>();
  p->name = name;
  if (!j.is_object()) {
    error = "a profile is an object";
    return nullptr;
  }
  auto color = [&](const nlohmann::json& o, const char* key, Color& out) {
    if (!o.contains(key)) return true;
    if (ReadColorJson(o[key], out)) return true;
    error = std::string("bad colour \"") + key + "\"";
    return false;
  };
  auto number = [](const nlohmann::json& o, const char* key, float fallback) {
    if (o.contains(key)) ReadFloatJson(o[key], fallback);
    return fallback;
  };
  if (auto f = j.find("fill"); f != j.end()) {
    Paint paint;
    nlohmann::json g = *f;
    // Supplies an axis when the data gives none. Only the stops are kept, since Render lays the
    // gradient over the outline's own height; a solid colour becomes two equal stops.
    if (g.is_object() && !g.contains("linear")) g["linear"] = {{0, 0}, {0, 1}};
    if (!ReadPaintJson(g, paint, error)) return nullptr;
    p->fill =
        paint.kind == Paint::Kind::Solid ? std::vector<GradientStop>{{0, paint.color}, {1, paint.color}} : paint.stops;
  }
  if (auto e = j.find("edge"); e != j.end() && e->is_object()) {
    // An edge section without a width gets 0.3, whereas no section at all leaves 0, which Render
    // takes as no band.
    p->edgeWidth = std::max(0.0f, number(*e, "width", 0.3f));
    if (auto c = e->find("colors"); c != e->end()) {
      if (!c->is_array() || c->size() != 2 || !ReadColorJson((*c)[0], p->edgeOuter) ||
          !ReadColorJson((*c)[1], p->edgeInner)) {
        error = "edge \"colors\" is [outer, inner]";
        return nullptr;
      }
    }
  }
  if (auto h = j.find("highlight"); h != j.end() && h->is_object()) {
    if (!color(*h, "color", p->highlight)) return nullptr;
    p->highlightWidth = std::max(0.0f, number(*h, "width", 0.05f));
  }
  if (auto o = j.find("outline"); o != j.end() && o->is_object()) {
    if (!color(*o, "color", p->outline)) return nullptr;
    p->outlineWidth = std::max(0.0f, number(*o, "width", 0.08f));
  }
  if (auto d = j.find("decoration"); d != j.end() && d->is_object()) {
    std::string type = d->value("type", "");
    static const std::map<std::string, Decoration> kinds = {
        {"tufts", Decoration::Tufts}, {"pebbles", Decoration::Pebbles}, {"icicles", Decoration::Icicles}};
    auto k = kinds.find(type);
    if (k == kinds.end()) {
      error = "unknown decoration \"" + type + "\"";
      return nullptr;
    }
    p->decoration = k->second;
    if (!color(*d, "color", p->decorationColor)) return nullptr;
    p->decorationSize = std::max(0.01f, number(*d, "size", 0.2f));
    // The lower limit matters: AlongRun advances by this amount, and a step of 0 would never leave
    // its loop.
    p->decorationSpacing = std::max(0.05f, number(*d, "spacing", 0.6f));
  }
  p->upThreshold = number(j, "upThreshold", 0.35f);
  return p;
}

std::shared_ptr<const SpriteShapeProfile> SpriteShapeProfile::Find(const std::string& requested) {
  static std::map<std::string, std::shared_ptr<const SpriteShapeProfile>> cache;
  static std::set<std::string> reported;
  const std::string& name = requested == "world" ? WorldProfileName() : requested;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<const SpriteShapeProfile> profile;
  std::string path = "SpriteShapes/" + name;
  if (Resources::Exists(path)) {
    if (auto j = Resources::LoadJson(path)) {
      std::string error;
      profile = FromJson(name, *j, error);
      if (!profile && reported.insert(name).second)
        Log::Error("Sprite shape profile \"{}\" ({}): {}", name, path, error);
    }
  } else if (reported.insert(name).second) {
    Log::Error("Sprite shape profile \"{}\" not found", name);
  }
  if (profile) {
    // Only good profiles are cached, under the resolved name. A failed name is tried again on the
    // next call, while the reported set holds the log to one message.
    cache[name] = profile;
    return profile;
  }
  static auto plain = std::make_shared<const SpriteShapeProfile>();
  return plain;
}

namespace {

// Catmull-Rom through the points, a few steps per span.
std::vector<Vec2> Smooth(const std::vector<Vec2>& p, bool closed) {
  if (p.size() < 3) return p;
  std::vector<Vec2> out;
  size_t n = p.size();
  size_t spans = closed ? n : n - 1;
  const int steps = 8;
  // Neighbours past the ends wrap on a closed outline and repeat the end point on an open one:
  // with 4 points, index -1 becomes 3 or 0.
  auto at = [&](long i) {
    if (closed) return p[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
    return p[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))];
  };
  for (size_t s = 0; s < spans; ++s) {
    long i = static_cast<long>(s);
    Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // t stops at 7/8 because the next span begins with this one's end point, so an open line adds
    // its last point after the loop. Four points give 32 when closed, 25 when open.
    for (int k = 0; k < steps; ++k) {
      float t = static_cast<float>(k) / steps, t2 = t * t, t3 = t2 * t;
      out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                     (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                    0.5f);
    }
  }
  if (!closed) out.push_back(p.back());
  return out;
}

float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Runs of consecutive edges whose outward normal points up (or down for `down`).
std::vector<std::vector<Vec2>> FacingRuns(const std::vector<Vec2>& p, bool closed, float threshold, bool down) {
  std::vector<std::vector<Vec2>> runs;
  if (p.size() < 2) return runs;
  // Outward normal: for counter-clockwise outlines it is the edge direction turned clockwise.
  float orient = closed && SignedArea(p) < 0 ? -1.0f : 1.0f;
  size_t edges = closed ? p.size() : p.size() - 1;
  std::vector<Vec2> cur;
  for (size_t i = 0; i < edges; ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()];
    Vec2 d = (b - a).Normalized();
    // On a counter-clockwise square the top edge runs along (-1, 0) and gives (0, 1), up; a
    // clockwise outline needs the sign turned. On an open line the next step turns normals upward,
    // so it yields no downward runs.
    Vec2 outward = closed ? Vec2{d.y, -d.x} * orient : Vec2{-d.y, d.x};
    if (!closed && outward.y < 0) outward = -outward;  // an open line's top is its upper side
    // At a threshold of 0.35 an edge counts as top while its normal is within about 69 degrees of
    // vertical.
    bool facing = down ? outward.y < -threshold : outward.y > threshold;
    if (facing) {
      if (cur.empty()) cur.push_back(a);
      cur.push_back(b);
    } else if (!cur.empty()) {
      runs.push_back(std::move(cur));
      cur.clear();
    }
  }
  if (!cur.empty()) {
    // A closed outline's run may wrap around the start.
    if (closed && !runs.empty() && runs.front().front() == cur.back()) {
      // The last run ends on the point where the first begins, so that point is skipped once. Left
      // apart, the two halves would show a seam and restart the decoration spacing.
      cur.insert(cur.end(), runs.front().begin() + 1, runs.front().end());
      runs.front() = std::move(cur);
    } else {
      runs.push_back(std::move(cur));
    }
  }
  return runs;
}

// The run moved inward (downward side) by d: each point along the averaged normal.
std::vector<Vec2> Offset(const std::vector<Vec2>& run, float d) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < run.size(); ++i) {
    // End points have one neighbour and use the direction of their single edge; inner points use
    // the line between both neighbours.
    Vec2 prev = i > 0 ? run[i - 1] : run[i], next = i + 1 < run.size() ? run[i + 1] : run[i];
    Vec2 dir = (next - prev).Normalized();
    Vec2 n{-dir.y, dir.x};
    if (n.y < 0) n = -n;
    out.push_back(run[i] - n * d);
  }
  return out;
}

// Deterministic pseudo-random in [0, 1) from a position, so decorations never flicker.
float Hash(float a, float b) {
  uint32_t h = static_cast<uint32_t>(SaturatingInt(a * 1000.0f)) * 73856093u ^
               static_cast<uint32_t>(SaturatingInt(b * 1000.0f)) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

template <class F>
void AlongRun(const std::vector<Vec2>& run, float spacing, F&& f) {
  // Starts half a spacing in and carries the remainder over corners, so spacing follows the length
  // of the whole run. With spacing 0.6 and two edges of length 1, the first gets marks at 0.3 and
  // 0.9, and the second starts at 0.5, again 0.6 further on.
  float carry = spacing * 0.5f;
  for (size_t i = 1; i < run.size(); ++i) {
    Vec2 a = run[i - 1], b = run[i];
    float len = Vec2::Distance(a, b);
    // Repeated points would divide by zero below; skipping them leaves the carry untouched.
    if (len <= 1e-6f) continue;
    Vec2 dir = (b - a) / len;
    float s = carry;
    while (s < len) {
      f(a + dir * s, dir);
      s += spacing;
    }
    carry = s - len;
  }
}

}  // namespace

std::vector<Vec2> SpriteShapeRenderer::DrawnOutline() const { return smooth ? Smooth(points, closed) : points; }

void SpriteShapeRenderer::Render(RenderContext& ctx) {
  if (points.size() < 2 || color.a <= 0.0f) return;
  // The reference outlives the temporary pointer because Find's static cache, or its static plain
  // profile, also owns the object.
  const SpriteShapeProfile& prof = profile_ ? *profile_ : *SpriteShapeProfile::Find("world");
  std::vector<Vec2> outline = DrawnOutline();
  ctx.UseLocalSpace(*transform());
  Painter& p = ctx.painter;
  auto tint = [&](Color c) { return Color{c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a}; };

  float top = -1e30f, bottom = 1e30f;
  for (Vec2 v : outline) {
    top = std::max(top, v.y);
    bottom = std::min(bottom, v.y);
  }
  // A closed outline of two points has no area, so it is handled as an open line.
  bool closedShape = closed && outline.size() >= 3;
  if (closedShape) {
    Paint fill = Paint::Linear({0, top}, {0, bottom}, prof.fill).Tinted(color);
    p.FillPolygon(outline, fill);
  }
  auto tops = FacingRuns(outline, closedShape, prof.upThreshold, false);
  if (prof.decoration == SpriteShapeProfile::Decoration::Pebbles) {
    Color c = tint(prof.decorationColor);
    for (const auto& run : tops) {
      // Starts below the edge band, and the hash pushes each pebble deeper. With edge width 0.3
      // and size 0.2, centres lie 0.8 to 1.4 below a flat top, with vertical radii from 0.1 to
      // 0.22.
      AlongRun(Offset(run, prof.edgeWidth + prof.decorationSize * 2.5f), prof.decorationSpacing, [&](Vec2 at, Vec2) {
        float h = Hash(at.x, at.y);
        Vec2 jitter{0, -h * prof.decorationSize * 3.0f};
        float r = prof.decorationSize * (0.5f + 0.6f * h);
        p.FillEllipse(at + jitter, {r * 1.4f, r}, Paint::Solid(c));
      });
    }
  }
  if (prof.edgeWidth > 0.0f) {
    for (const auto& run : tops) {
      StrokeStyle st;
      st.width = prof.edgeWidth;
      st.cap = LineCap::Butt;
      // A stroke is centred on its path, so moving it in by half the width puts its outer rim on
      // the surface: a width of 0.3 covers depths 0 to 0.3.
      std::vector<Vec2> mid = Offset(run, prof.edgeWidth * 0.5f);
      // Band colour runs from the surface (outer) to its depth (inner).
      Vec2 n = Vec2{0, 1};
      Vec2 c = mid[mid.size() / 2];
      p.StrokePolyline(mid, st,
                       Paint::Linear(c + n * (prof.edgeWidth * 0.5f), c - n * (prof.edgeWidth * 0.5f),
                                     tint(prof.edgeOuter), tint(prof.edgeInner)));
    }
  }
  if (prof.decoration == SpriteShapeProfile::Decoration::Tufts) {
    Color c = tint(prof.decorationColor);
    for (const auto& run : tops) {
      AlongRun(run, prof.decorationSpacing, [&](Vec2 at, Vec2 dir) {
        float h = Hash(at.x, at.y);
        float s = prof.decorationSize * (0.7f + 0.6f * h);
        Vec2 up{-dir.y, dir.x};
        if (up.y < 0) up = -up;
        // Seven points zigzag along the surface into three blades, the middle one tallest at 1.3
        // times s.
        Vec2 blade[] = {at - dir * (s * 0.9f), at + up * (s * 0.8f) - dir * (s * 0.5f),
                        at - dir * (s * 0.1f), at + up * (s * 1.3f) + dir * (s * 0.1f),
                        at + dir * (s * 0.3f), at + up * (s * 0.9f) + dir * (s * 0.8f),
                        at + dir * (s * 0.9f)};
        p.FillPolygon(blade, Paint::Solid(c));
      });
    }
  }
  if (prof.decoration == SpriteShapeProfile::Decoration::Icicles && closedShape) {
    Color c = tint(prof.decorationColor);
    for (const auto& run : FacingRuns(outline, true, prof.upThreshold, true)) {
      AlongRun(run, prof.decorationSpacing, [&](Vec2 at, Vec2 dir) {
        float h = Hash(at.x, at.y);
        // Lengths run from 1 to 2.5 times the size, and the tip hangs straight down whatever the
        // slope of the edge.
        float len = prof.decorationSize * (1.0f + 1.5f * h);
        Vec2 tri[] = {at - dir * (prof.decorationSize * 0.35f), at + dir * (prof.decorationSize * 0.35f),
                      at + Vec2{0, -len}};
        p.FillPolygon(tri, Paint::Linear(at, at + Vec2{0, -len}, c, c.WithAlpha(c.a * 0.5f)));
      });
    }
  }
  if (prof.highlightWidth > 0.0f && prof.highlight.a > 0.0f) {
    StrokeStyle st;
    st.width = prof.highlightWidth;
    // An offset of 1.5 widths leaves one width of band visible above the line: at 0.05 it covers
    // depths 0.05 to 0.1.
    for (const auto& run : tops)
      p.StrokePolyline(Offset(run, prof.highlightWidth * 1.5f), st, Paint::Solid(tint(prof.highlight)));
  }
  if (prof.outlineWidth > 0.0f && prof.outline.a > 0.0f) {
    StrokeStyle st;
    st.width = prof.outlineWidth;
    st.closed = closedShape;
    p.StrokePolyline(outline, st, Paint::Solid(tint(prof.outline)));
  }
}

}  // namespace engine
