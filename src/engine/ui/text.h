#pragma once
// A text label inside the element's rectangle, in DejaVu Sans (regular or bold).
//
// fontSize is in canvas units, so labels scale with the canvas. Lines break at "\n" and, with
// Wrap, at spaces where a line would pass the rectangle's width. The block sits in the
// rectangle by `alignment`. With bestFit the size shrinks from fontSize down to minFontSize
// until the block fits the rectangle. A shadow and an outline keep titles readable over busy
// backgrounds. Labels do not catch the pointer unless raycastTarget is set.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_types.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate drops the lines that do not fit the rectangle's height; Overflow draws them past it.
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string value) : Text() { text = std::move(value); }

  std::string text;
  float fontSize = 36.0f;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  float lineSpacing = 1.0f;
  bool bestFit = false;
  float minFontSize = 10.0f;
  bool useShadow = false;
  Color shadowColor{0, 0, 0, 0.5f};
  Vec2 shadowOffset{0.0f, -4.0f};  // canvas units
  bool useOutline = false;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 3.0f;  // canvas units

  void Draw(Painter& painter, float pixelsPerUnit) override;
  bool PreferredSize(int axis, float* out) const override;

  // The size in canvas units of the block as it would be drawn at a font size, wrapped (when
  // wrapping) at the rectangle's current width, before any truncation.
  Vec2 MeasureBlock(float size) const;
  // The lines drawn at the effective font size, after wrapping and truncation.
  std::vector<std::string> VisibleLines() const;
  // The font size drawn: fontSize, or the best fit.
  float EffectiveFontSize() const;

 private:
  struct Broken {
    std::vector<std::string> lines;
    Vec2 block;  // pixels
  };
  float PixelsPerUnit() const;
  // Wraps at a pixel font size; the last result is kept since labels rarely change.
  const Broken& Break(float pixelSize, float wrapPixels) const;
  size_t VisibleCount(float pixelSize, float wrapPixels, float heightPixels) const;
  std::string JoinedVisible(float pixelSize, float wrapPixels, float heightPixels) const;

  mutable Broken broken_;
  mutable std::string brokenText_;
  mutable float brokenSize_ = -1, brokenWrap_ = -1, brokenSpacing_ = -1;
  mutable bool brokenBold_ = false;
};

}  // namespace engine
