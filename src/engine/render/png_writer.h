#pragma once
// A small PNG encoder: 8-bit RGBA, no interlace, one zlib stream (zlib's compress2), rows with
// filter type 0. Pixels are written with straight alpha, as PNG expects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/framebuffer.h"

namespace engine {

std::vector<uint8_t> EncodePng(const Framebuffer& image);
// Written like a save (engine::Files::WriteAtomic): whole or not at all, and only over a regular
// file; false with `error` set on failure.
bool WritePngFile(const std::string& path, const Framebuffer& image, std::string* error = nullptr);

}  // namespace engine
