/*
 * Decodes hex colour text two digits at a time into bytes for Color::FromRgba8; a wrong length, a
 * missing '#' or a non-hex digit gives nullopt.
 */
#include "engine/core/color_text.h"

#include <cstdint>

namespace engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> ParseHexColor(std::string_view s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  // Alpha starts at 255, so the six-digit form comes out opaque.
  uint8_t channels[4] = {255, 255, 255, 255};
  for (size_t i = 1, k = 0; i + 1 < s.size(); i += 2, ++k) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[k] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace engine
