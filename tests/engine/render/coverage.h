#pragma once
// Test helper: how much of a framebuffer a drawing covers.
#include <cstdint>

#include "engine/render/framebuffer.h"

namespace render_test {

// Sum of alpha over the image, in pixels.
inline double CoveredArea(const engine::Framebuffer& fb) {
  double sum = 0;
  for (uint32_t p : fb.pixels) sum += (p >> 24) / 255.0;
  return sum;
}

}  // namespace render_test
