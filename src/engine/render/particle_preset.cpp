// Reading ParticleSystem settings from JSON presets (resources/Particles/<name>.json).
#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/resources.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/paint_json.h"
#include "engine/render/particle_system.h"

namespace engine {

namespace {

using nlohmann::json;

// A bare number fixes both ends, so 2 gives {2, 2}; a pair such as [5, 3] is put in order as {3,
// 5}. A bad value leaves out as it was.
bool ReadRange(const json& j, ParticleRange& out) {
  ParticleRange r;
  if (ReadFloatJson(j, r.min)) {
    out.min = out.max = r.min;
    return true;
  }
  if (j.is_array() && j.size() == 2 && ReadFloatJson(j[0], r.min) && ReadFloatJson(j[1], r.max)) {
    if (r.max < r.min) std::swap(r.min, r.max);
    out = r;
    return true;
  }
  return false;
}

// The match is exact and case-sensitive, and an unlisted string counts as a bad value instead of
// falling back to a default.
template <class T>
bool ReadEnum(const json& j, const std::initializer_list<std::pair<const char*, T>>& names, T& out) {
  if (!j.is_string()) return false;
  for (const auto& [name, value] : names) {
    if (j.get_ref<const std::string&>() == name) {
      out = value;
      return true;
    }
  }
  return false;
}

// One step of reading: a field's value goes through `read`, and a failure names the field.
class Reader {
 public:
  Reader(const json& j, std::string& error) : j_(j), error_(error) {}
  bool ok() const { return ok_; }

  template <class F>
  void Field(const char* key, F read) {
    // A missing key is no error and leaves the setting at its current value, so a preset can list
    // just what it changes. The contains test must come first because operator[] on a const json
    // needs the key to exist. After one failure the remaining fields are skipped, so callers can
    // read in a row and test ok() once.
    if (!ok_ || !j_.contains(key)) return;
    if (!read(j_[key])) {
      ok_ = false;
      // A nested Reader shares this string. When 'rateOverTime' inside 'emission' is bad, the
      // inner message is written first and the outer Field then replaces it with one naming
      // 'emission'.
      error_ = std::string("field '") + key + "' has a bad value";
    }
  }
  void Number(const char* key, float& out) {
    Field(key, [&](const json& v) { return ReadFloatJson(v, out); });
  }
  void Integer(const char* key, int& out) {
    Field(key, [&](const json& v) {
      long long value = 0;
      std::string why;
      // is_number_integer turns away 3.5 and also 3.0, which the parser stores as a float. The
      // bounds keep the cast from changing the value, and the comma expression assigns out before
      // yielding true.
      return v.is_number_integer() && JsonValue::Int(v, value, INT_MIN, INT_MAX, why) &&
             (out = static_cast<int>(value), true);
    });
  }
  void Flag(const char* key, bool& out) {
    Field(key, [&](const json& v) { return v.is_boolean() && (out = v.get<bool>(), true); });
  }
  void Range(const char* key, ParticleRange& out) {
    Field(key, [&](const json& v) { return ReadRange(v, out); });
  }

 private:
  const json& j_;
  std::string& error_;
  bool ok_ = true;
};

// Writes into s as it goes, so after a false return s may hold a mix of old and new values. The
// caller must pass a copy and discard it on failure, as ApplyJson does.
bool ReadSettings(const json& j, ParticleSettings& s, std::string& error) {
  Reader r(j, error);
  r.Number("duration", s.duration);
  r.Flag("looping", s.looping);
  r.Flag("playOnAwake", s.playOnAwake);
  r.Range("startLifetime", s.startLifetime);
  r.Range("startSpeed", s.startSpeed);
  r.Range("startSize", s.startSize);
  r.Range("startRotation", s.startRotation);
  r.Range("angularVelocity", s.angularVelocity);
  r.Field("startColor", [&](const json& v) {
    // One colour, or two to pick between.
    if (ReadColorJson(v, s.startColor)) {
      // Equal ends tell EmitOne that there is nothing to pick between.
      s.startColor2 = s.startColor;
      return true;
    }
    return v.is_array() && v.size() == 2 && ReadColorJson(v[0], s.startColor) && ReadColorJson(v[1], s.startColor2);
  });
  r.Number("gravityModifier", s.gravityModifier);
  r.Number("drag", s.drag);
  r.Field("simulationSpace", [&](const json& v) {
    return ReadEnum(v, {{"local", ParticleSimulationSpace::Local}, {"world", ParticleSimulationSpace::World}},
                    s.simulationSpace);
  });
  r.Integer("maxParticles", s.maxParticles);
  r.Field("stopAction", [&](const json& v) {
    return ReadEnum(v,
                    {{"none", ParticleStopAction::None},
                     {"disable", ParticleStopAction::Disable},
                     {"destroy", ParticleStopAction::Destroy}},
                    s.stopAction);
  });
  r.Field("emission", [&](const json& e) {
    if (!e.is_object()) return false;
    Reader er(e, error);
    er.Flag("enabled", s.emissionEnabled);
    er.Number("rateOverTime", s.rateOverTime);
    er.Number("rateOverDistance", s.rateOverDistance);
    er.Field("bursts", [&](const json& list) {
      if (!list.is_array()) return false;
      // Collected apart and moved in once the whole list has been read, so the new bursts replace
      // the old ones instead of adding to them. An empty list removes them.
      std::vector<ParticleBurst> bursts;
      for (const json& b : list) {
        if (!b.is_object()) return false;
        ParticleBurst burst;
        Reader br(b, error);
        br.Number("time", burst.time);
        br.Integer("count", burst.count);
        br.Integer("cycles", burst.cycles);
        br.Number("interval", burst.interval);
        if (!br.ok() || burst.count < 0) return false;
        bursts.push_back(burst);
      }
      s.bursts = std::move(bursts);
      return true;
    });
    return er.ok();
  });
  r.Field("shape", [&](const json& sh) {
    if (!sh.is_object()) return false;
    Reader sr(sh, error);
    sr.Field("type", [&](const json& v) {
      return ReadEnum(v,
                      {{"point", ParticleShape::Point},
                       {"circle", ParticleShape::Circle},
                       {"cone", ParticleShape::Cone},
                       {"box", ParticleShape::Box}},
                      s.shape);
    });
    sr.Number("radius", s.shapeRadius);
    sr.Number("angle", s.shapeAngle);
    sr.Number("rotation", s.shapeRotation);
    sr.Number("arc", s.shapeArc);
    sr.Field("size", [&](const json& v) { return ReadVec2Json(v, s.shapeBoxSize); });
    return sr.ok();
  });
  r.Field("sizeOverLifetime", [&](const json& v) {
    if (!v.is_array()) return false;
    // Keys stay in the order listed, and Evaluate expects their times to rise.
    ParticleCurve curve;
    for (const json& k : v) {
      ParticleCurve::Key key{};
      if (!k.is_array() || k.size() != 2 || !ReadFloatJson(k[0], key.time) || !ReadFloatJson(k[1], key.value))
        return false;
      curve.keys.push_back(key);
    }
    s.sizeOverLifetime = std::move(curve);
    return true;
  });
  r.Field("colorOverLifetime", [&](const json& v) {
    if (!v.is_array()) return false;
    ParticleGradient gradient;
    for (const json& k : v) {
      ParticleGradient::Key key{};
      if (!k.is_array() || k.size() != 2 || !ReadFloatJson(k[0], key.time) || !ReadColorJson(k[1], key.color))
        return false;
      gradient.keys.push_back(key);
    }
    s.colorOverLifetime = std::move(gradient);
    return true;
  });
  r.Field("renderer", [&](const json& rj) {
    if (!rj.is_object()) return false;
    Reader rr(rj, error);
    rr.Field("style", [&](const json& v) {
      return ReadEnum(v,
                      {{"circle", ParticleDrawStyle::Circle},
                       {"square", ParticleDrawStyle::Square},
                       {"streak", ParticleDrawStyle::Streak},
                       {"glow", ParticleDrawStyle::Glow}},
                      s.drawStyle);
    });
    rr.Number("streakLength", s.streakLength);
    rr.Number("streakMinLength", s.streakMinLength);
    return rr.ok();
  });
  if (!r.ok()) return false;
  // Negated so that NaN is refused along with zero and negatives.
  if (!(s.duration > 0.0f)) {
    error = "'duration' must be above zero";
    return false;
  }
  // EnsureStorage allocates this many particles up front, so the upper bound limits memory as well
  // as the live count.
  if (s.maxParticles < 0 || s.maxParticles > 100000) {
    error = "'maxParticles' must be between 0 and 100000";
    return false;
  }
  return true;
}

// Serves just the warning in ApplyJson; an unlisted name does not reject the preset. ApplyJson
// also runs on child entries, which is why 'name', 'position', 'rotation' and 'preset' are here
// although the parent's loop reads them. A new top-level field must be added here too, or it will
// be reported as unknown.
const std::set<std::string>& KnownKeys() {
  static const std::set<std::string> keys = {
      "duration",    "looping",          "playOnAwake",       "startLifetime", "startSpeed",
      "startSize",   "startRotation",    "angularVelocity",   "startColor",    "gravityModifier",
      "drag",        "simulationSpace",  "maxParticles",      "stopAction",    "emission",
      "shape",       "sizeOverLifetime", "colorOverLifetime", "renderer",      "children",
      "name",        "position",         "rotation",          "preset",        "sortingLayer",
      "sortingOrder"};
  return keys;
}

}  // namespace

// Layers inside layers, and layers naming presets (maybe their own), deeper than any effect.
constexpr int kMaxPresetDepth = 16;
// Counts the ApplyJson calls now open on this thread. A preset whose child names the same preset
// alternates between ApplyJson and LoadPreset; the counter rises by one per level, and the call
// that finds it at 16 is refused.
thread_local int tPresetDepth = 0;

bool ParticleSystem::ApplyJson(const nlohmann::json& j, std::string& error, std::string_view source) {
  if (tPresetDepth >= kMaxPresetDepth) {
    error = "layers nest deeper than " + std::to_string(kMaxPresetDepth) + " levels (a preset that names itself?)";
    return false;
  }
  // Placed after the limit check so a refused call does not count, and undone by the destructor on
  // the early returns too.
  struct DepthScope {
    DepthScope() { ++tPresetDepth; }
    ~DepthScope() { --tPresetDepth; }
  } depthScope;
  if (!j.is_object()) {
    error = "a particle preset must be a JSON object";
    return false;
  }
  // Starting from the current values keeps the fields the JSON omits, and working on a copy lets
  // the checks below return false before the live emitter is touched.
  ParticleSettings settings = *this;
  if (!ReadSettings(j, settings, error)) return false;
  if (j.contains("children") && !j["children"].is_array()) {
    error = "'children' must be a list";
    return false;
  }
  for (const auto& [key, value] : j.items())
    if (!KnownKeys().count(key))
      Log::Warning("Particle preset {}: unknown field '{}' on '{}'", source, key, gameObject() ? gameObject()->name() : "");

  // From here on problems are logged and no longer returned. The cast limits the assignment to the
  // settings, leaving live particles and playback state alone.
  static_cast<ParticleSettings&>(*this) = std::move(settings);
  if (j.contains("sortingLayer") && j["sortingLayer"].is_string())
    SetSortingLayer(j["sortingLayer"].get<std::string>());
  // Sorting orders are 16-bit, which leaves each layer's own order (parent's + index) in range.
  if (auto it = j.find("sortingOrder"); it != j.end()) {
    long long order = 0;
    std::string why;
    if (JsonValue::Int(*it, order, -32768, 32767, why)) {
      sortingOrder = static_cast<int>(order);
    } else {
      Log::Warning("Particle preset {}: 'sortingOrder' on '{}': {}", source, gameObject() ? gameObject()->name() : "", why);
    }
  }
  EnsureStorage();

  if (!j.contains("children") || !gameObject()) return true;
  // Extra layers of the effect, each its own emitter on a child object, drawn above the parent.
  int index = 0;
  for (const json& cj : j["children"]) {
    // Raised before the object check so numbers follow list positions: if entry 2 is bad, the next
    // one is still 3 in its default name and sorting order.
    ++index;
    if (!cj.is_object()) {
      Log::Error("Particle preset {} on '{}': child {} is not an object", source, gameObject()->name(), index);
      continue;
    }
    std::string name = gameObject()->name() + "_" + std::to_string(index), why;
    if (cj.contains("name")) JsonValue::String(cj["name"], name, 256, why);
    GameObject* child = GameObject::Create(name, transform());
    Vec2 pos;
    if (cj.contains("position") && ReadVec2Json(cj["position"], pos)) child->transform()->SetLocalPosition(pos);
    float rotation = 0.0f;
    if (cj.contains("rotation") && ReadFloatJson(cj["rotation"], rotation))
      child->transform()->SetLocalRotation(rotation);
    auto* ps = child->AddComponent<ParticleSystem>();
    ps->SetSortingLayer(sortingLayerName());
    // A default: with the parent at 10, the third layer gets 13. A valid 'sortingOrder' in the
    // entry or its preset replaces it, since both are applied afterwards.
    ps->sortingOrder = sortingOrder + index;
    std::string childError;
    bool ok = true;
    // The named preset goes in first and the entry's own fields on top, so an entry with a preset
    // and "rateOverTime": 5 changes just that rate. If the preset fails to load, the entry's
    // fields are skipped as well.
    if (cj.contains("preset") && cj["preset"].is_string()) ok = ps->LoadPreset(cj["preset"].get<std::string>());
    if (ok && !ps->ApplyJson(cj, childError, source)) {
      Log::Error("Particle preset {} on '{}': child '{}': {}", source, gameObject()->name(), child->name(), childError);
    }
    // The parent starts and stops its layers, and decides when the whole effect ends.
    ps->playOnAwake = false;
    // Must follow the JSON reading, which may have set 'destroy' or 'disable'. With either, a
    // layer that ran dry first would remove or switch off its object in Finish while the parent
    // was still playing.
    ps->stopAction = ParticleStopAction::None;
    // Cancels any playback already begun on this layer. No need to go deeper, because nested
    // layers got the same treatment inside their own ApplyJson call.
    ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  }
  return true;
}

void ParticleSystem::SetPreset(const std::string& presetName) {
  preset = presetName;
  if (presetName.empty() || !LoadPreset(presetName)) return;
  // The preset has just overwritten these three, so values remembered by the setters go back on
  // top: SetLooping(false) followed by a looping preset still ends up not looping.
  if (authoredLooping_) looping = *authoredLooping_;
  if (authoredDuration_) duration = *authoredDuration_;
  if (authoredStopAction_) stopAction = *authoredStopAction_;
}

// Writing looping directly is not remembered, so a later SetPreset could replace it; a value set
// here survives.
void ParticleSystem::SetLooping(bool value) {
  authoredLooping_ = value;
  looping = value;
}

void ParticleSystem::SetDuration(float seconds) {
  // A refused value, NaN included, leaves both the current duration and the remembered one as they
  // were.
  if (!(seconds > 0.0f)) {
    Log::Warning("ParticleSystem on '{}': duration must be above zero", gameObject() ? gameObject()->name() : "");
    return;
  }
  authoredDuration_ = seconds;
  duration = seconds;
}

void ParticleSystem::SetStopAction(ParticleStopAction action) {
  authoredStopAction_ = action;
  stopAction = action;
}

// Applies the settings without storing the name in preset or restoring the values remembered by
// the setters; SetPreset adds both.
bool ParticleSystem::LoadPreset(const std::string& name) {
  const std::string path = "Particles/" + name;
  auto j = Resources::LoadJson(path);
  if (!j) return false;  // the loader has said why
  std::string error;
  if (!ApplyJson(*j, error, path)) {
    Log::Error("Particle preset '{}': {}", path, error);
    return false;
  }
  // Tells Awake not to load the preset again, which would create its child layers a second time.
  presetApplied_ = true;
  return true;
}

}  // namespace engine
