#pragma once
// Glyphs for text drawing: DejaVu Sans and Sans Bold opened through SDL2_ttf at each integer
// pixel size asked for, every glyph rendered once into an 8-bit coverage bitmap and kept.
// The fonts are looked up at run time; when they are missing, one warning is logged and every
// text draws nothing (and measures zero).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Glyph {
  int width = 0, height = 0;  // bitmap size
  int offsetX = 0;            // bitmap left relative to the pen position
  int advance = 0;
  std::vector<uint8_t> coverage;  // width * height, top row first; row 0 is the line's top
};

struct FontMetrics {
  int height = 0;    // ascent + descent: the glyph bitmaps' height
  int ascent = 0;    // baseline from the top of a line
  int lineSkip = 0;  // distance between lines
};

class FontCache {
 public:
  static FontCache& Instance();
  ~FontCache();

  bool available();
  // Pixel sizes are rounded and clamped to 1..400.
  static int PixelSize(float size);
  const FontMetrics* Metrics(int pixelSize, bool bold);
  const Glyph* GetGlyph(int pixelSize, bool bold, uint32_t codepoint);
  int Kerning(int pixelSize, bool bold, uint32_t left, uint32_t right);

  // Where the fonts are looked for (the DejaVu folder); tests may point elsewhere.
  static std::string FontDirectory();

 private:
  FontCache() = default;
  struct Face;
  Face* GetFace(int pixelSize, bool bold);

  bool initTried_ = false;
  bool ok_ = false;
  std::string regularPath_, boldPath_;
  std::map<int, std::unique_ptr<Face>> faces_;  // key: size * 2 + bold
};

// Decodes one UTF-8 code point from s at i, advancing i; bad bytes give U+FFFD.
uint32_t DecodeUtf8(const char* s, size_t size, size_t& i);

}  // namespace engine
