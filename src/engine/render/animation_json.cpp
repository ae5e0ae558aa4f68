#include "engine/render/animation_json.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

namespace engine {

std::string ResourceCacheKey(std::string_view path) { return Resources::RootDir() + "|" + std::string(path); }

bool ReadVec2(const nlohmann::json& j, Vec2& out) {
  if (j.is_number()) {
    float v = j.get<float>();
    out = {v, v};
    return true;
  }
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

bool ReadColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    uint8_t channel[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i + 1 < s.size() + 1 && i < s.size(); i += 2, ++k) {
      int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) return false;
      channel[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = Color::FromRgba8(channel[0], channel[1], channel[2], channel[3]);
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      c[i] = j[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return false;
}

}  // namespace engine
