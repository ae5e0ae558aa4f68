/*
 * Turns premultiplied pixels into PNG bytes in memory and saves them to disk. EncodePng flattens
 * the image into rows with straight alpha, compresses them in one call and wraps the result in
 * chunks; an empty vector is its failure signal. WritePngFile checks the size first, then turns
 * that empty vector into an error message.
 */
#include "engine/render/png_writer.h"

#include <zlib.h>

#include "engine/platform/files.h"

namespace engine {

namespace {

uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0) {
  return static_cast<uint32_t>(crc32(crc, data, static_cast<uInt>(size)));
}

// Most significant byte first, whatever the host's byte order: 258 is appended as 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

// The length counts the data alone, while the checksum also covers the four type bytes. typeAt is
// an offset, not a pointer, because the inserts may reallocate out.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc(out.data() + typeAt, data.size() + 4));
}

}  // namespace

std::vector<uint8_t> EncodePng(const Framebuffer& image) {
  const size_t w = static_cast<size_t>(image.width), h = static_cast<size_t>(image.height);
  std::vector<uint8_t> raw;
  raw.reserve((w * 4 + 1) * h);
  for (size_t y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    for (size_t x = 0; x < w; ++x) {
      Color c = UnpremultipliedColor(image.pixels[y * w + x]);
      uint32_t p = image.pixels[y * w + x];
      uint32_t a = p >> 24;
      // At alpha 255 premultiplied and straight colours are equal, so the bytes are copied without
      // a float round trip, red from the lowest byte.
      if (a == 255) {
        raw.push_back(static_cast<uint8_t>(p));
        raw.push_back(static_cast<uint8_t>(p >> 8));
        raw.push_back(static_cast<uint8_t>(p >> 16));
      } else {
        raw.push_back(static_cast<uint8_t>(c.r * 255.0f + 0.5f));
        raw.push_back(static_cast<uint8_t>(c.g * 255.0f + 0.5f));
        raw.push_back(static_cast<uint8_t>(c.b * 255.0f + 0.5f));
      }
      raw.push_back(static_cast<uint8_t>(a));
    }
  }
  // Worst-case size for the buffer; compress2 overwrites packedSize with the real one, used by the
  // resize.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
  packed.resize(packedSize);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutU32(ihdr, static_cast<uint32_t>(w));
  PutU32(ihdr, static_cast<uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

bool WritePngFile(const std::string& path, const Framebuffer& image, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // A negative size would become a huge size_t in EncodePng.
  if (image.width <= 0 || image.height <= 0) return fail("empty image");
  std::vector<uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) return fail("compression failed");
  return Files::WriteAtomic(path, std::string(bytes.begin(), bytes.end()), error);
}

}  // namespace engine
