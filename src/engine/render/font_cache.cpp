/*
 * Opens fonts through SDL_ttf on demand and keeps rendered glyphs as alpha bitmaps. Metrics,
 * GetGlyph and Kerning all go through GetFace, which first has available() start the library and
 * find the files, then looks up or opens the face for that size and weight. Failures are
 * remembered, so callers get null or zero without repeated attempts. The caches are not locked.
 */
#include "engine/render/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {

struct FontCache::Face {
  TTF_Font* font = nullptr;
  FontMetrics metrics;
  std::unordered_map<uint32_t, Glyph> glyphs;
  // The face owns its font handle, so erasing it from the map closes the font.
  ~Face() {
    if (font) TTF_CloseFont(font);
  }
};

FontCache& FontCache::Instance() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  // The fonts have to be closed before TTF_Quit, so the faces go first rather than with the other
  // members after this body.
  faces_.clear();
  if (ok_ && TTF_WasInit()) TTF_Quit();
}

std::string FontCache::FontDirectory() {
  // An environment variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("TARVEK_FONT_DIR"); dir && *dir) return dir;
  return "/usr/share/fonts/truetype/dejavu";
}

bool FontCache::available() {
  // The first call decides for the life of the cache; fonts installed later are not noticed, and
  // the warning appears once.
  if (initTried_) return ok_;
  initTried_ = true;
  namespace fs = std::filesystem;
  fs::path dir = FontDirectory();
  std::error_code ec;
  regularPath_ = (dir / "DejaVuSans.ttf").string();
  boldPath_ = (dir / "DejaVuSans-Bold.ttf").string();
  if (!fs::exists(regularPath_, ec)) {
    Log::Warning("Text: font \"{}\" not found; text will not be drawn", regularPath_);
    return ok_ = false;
  }
  // A missing bold file is no failure: bold text is then drawn with the regular face.
  if (!fs::exists(boldPath_, ec)) boldPath_ = regularPath_;  // bold falls back to regular
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Warning("Text: SDL_ttf failed to start ({}); text will not be drawn", TTF_GetError());
    return ok_ = false;
  }
  return ok_ = true;
}

int FontCache::PixelSize(float size) {
  // Zero, negative and NaN sizes all become 1.
  if (!(size > 0.0f)) return 1;
  return std::clamp(static_cast<int>(size + 0.5f), 1, 400);
}

FontCache::Face* FontCache::GetFace(int pixelSize, bool bold) {
  if (!available()) return nullptr;
  // Folds size and weight into one number: size 12 is key 24 regular and 25 bold.
  int key = pixelSize * 2 + (bold ? 1 : 0);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second.get();
  auto face = std::make_unique<Face>();
  face->font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
  if (!face->font) {
    Log::Warning("Text: could not open font at size {} ({})", pixelSize, TTF_GetError());
    // The null entry makes later requests for this size return at once instead of trying and
    // warning again.
    faces_[key] = nullptr;
    return nullptr;
  }
  TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(face->font, 1);
  face->metrics.height = TTF_FontHeight(face->font);
  face->metrics.ascent = TTF_FontAscent(face->font);
  face->metrics.lineSkip = TTF_FontLineSkip(face->font);
  // The map owns the face through a unique_ptr, so this pointer stays valid as other faces are
  // added.
  Face* raw = face.get();
  faces_[key] = std::move(face);
  return raw;
}

const FontMetrics* FontCache::Metrics(int pixelSize, bool bold) {
  Face* f = GetFace(pixelSize, bold);
  // Points into the cached face; the caller must not free it.
  return f ? &f->metrics : nullptr;
}

const Glyph* FontCache::GetGlyph(int pixelSize, bool bold, uint32_t cp) {
  Face* f = GetFace(pixelSize, bold);
  if (!f) return nullptr;
  auto it = f->glyphs.find(cp);
  if (it != f->glyphs.end()) return &it->second;
  Glyph g;
  // A code point the font lacks is drawn as U+FFFD, or as a question mark when the font lacks that
  // too.
  if (!TTF_GlyphIsProvided32(f->font, cp)) cp = TTF_GlyphIsProvided32(f->font, 0xFFFD) ? 0xFFFD : '?';
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(f->font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
  // Blanks keep their advance but get no bitmap, so width and height stay 0.
  if (cp != ' ' && cp != '\t') {
    SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f->font, cp, white)) {
      // Converting to a known 32-bit layout puts alpha in the top byte of each pixel, which the
      // copy below relies on.
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      if (conv) {
        g.width = conv->w;
        g.height = conv->h;
        // The one-glyph surface starts left of the pen when the glyph overhangs to the left.
        g.offsetX = std::min(0, minx);
        g.coverage.resize(static_cast<size_t>(g.width) * g.height);
        SDL_LockSurface(conv);
        for (int y = 0; y < g.height; ++y) {
          // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond width
          // * 4.
          const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) +
                                                              static_cast<size_t>(y) * conv->pitch);
          // The glyph was rendered in white, so only its alpha carries information; it becomes the
          // coverage.
          for (int x = 0; x < g.width; ++x) g.coverage[static_cast<size_t>(y) * g.width + x] = row[x] >> 24;
        }
        SDL_UnlockSurface(conv);
        SDL_FreeSurface(conv);
      }
    }
  }
  // References into an unordered_map survive rehashing, so returned glyph pointers stay valid as
  // more glyphs are added.
  return &f->glyphs.emplace(cp, std::move(g)).first->second;
}

int FontCache::Kerning(int pixelSize, bool bold, uint32_t left, uint32_t right) {
  Face* f = GetFace(pixelSize, bold);
  // A left code point of 0 stands for no previous glyph.
  if (!f || left == 0) return 0;
  return TTF_GetFontKerningSizeGlyphs32(f->font, left, right);
}

uint32_t DecodeUtf8(const char* s, size_t size, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  // The caller must ensure i < size; this byte is read without a check.
  uint8_t c = byte(i++);
  if (c < 0x80) return c;
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps the payload bits of the lead byte: 5, 4 or 3 for one, two or three continuation
  // bytes. For E2 82 AC it keeps 2, and the loop builds 0x82 and then 0x20AC.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call decodes it as a start of its own.
    if (i >= size || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp > 0x10FFFF ? 0xFFFD : cp;
}

}  // namespace engine
