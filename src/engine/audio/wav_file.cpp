/*
 * Serialises a clip's float samples as a fixed 44-byte header followed by 16-bit samples, writing
 * front to back without seeking, so the sizes in the header are worked out from the sample count
 * before any sample is written.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Shifting the bytes out one by one makes the file little-endian whatever the host's byte order.
void Put32(std::ofstream& f, uint32_t v) {
  char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  f.write(b, 4);
}
void Put16(std::ofstream& f, uint16_t v) {
  char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  f.write(b, 2);
}

}  // namespace

bool WriteWav(const AudioClip& clip, const std::string& path) {
  std::ofstream f(path, std::ios::binary);
  if (!f) {
    Log::Error("Couldn't write the sound file '{}'", path);
    return false;
  }
  const uint32_t channels = static_cast<uint32_t>(clip.channels());
  const uint32_t rate = static_cast<uint32_t>(clip.frequency());
  const uint32_t dataBytes = static_cast<uint32_t>(clip.data().size() * 2);
  f.write("RIFF", 4);
  // The RIFF size excludes its own 8-byte tag and size field: 44 - 8 = 36.
  Put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, static_cast<uint16_t>(channels));
  Put32(f, rate);
  Put32(f, rate * channels * 2);
  Put16(f, static_cast<uint16_t>(channels * 2));
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, dataBytes);
  for (float v : clip.data()) {
    // Clamping before scaling keeps the product in int16 range: 1.5 gives 32767, -1.0 gives
    // -32767.
    long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    Put16(f, static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  if (!f) {
    Log::Error("Couldn't write the sound file '{}'", path);
    return false;
  }
  return true;
}

}  // namespace engine
