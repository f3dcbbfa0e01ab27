#pragma once
// Lays text out in a box: rich-text styles, line breaks at '\n', word wrapping at spaces (a word
// longer than the line breaks between characters), kerning, alignment. Positions are canvas
// units from the box's top-left corner, x to the right and y downwards; each glyph's pen origin
// sits on its line's baseline. This is what labels measure with and what a renderer draws from.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/text/font_asset.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_anchor.h"

namespace engine::text {

struct TextSettings {
  const FontAsset* font = nullptr;  // null: FontAsset::Default()
  float fontSize = 36.0f;
  Color color = Color::white();
  bool richText = true;
  bool wordWrap = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 0.0f;  // extra canvas units between lines
};

struct LaidGlyph {
  char32_t codepoint = 0;
  std::uint32_t glyphIndex = 0;
  const FontAsset* font = nullptr;  // the face it is measured in (a bold or italic variant, maybe)
  Vector2 origin;                   // pen position on the baseline
  float size = 0.0f;                // canvas units per em
  float advance = 0.0f;
  Color color;
  bool bold = false;    // drawn emboldened (no bold variant was found)
  bool italic = false;  // drawn slanted (no italic variant was found)
  int line = 0;
};

struct TextLine {
  float top = 0.0f;       // y of the line's top
  float baseline = 0.0f;  // y of its baseline
  float height = 0.0f;
  float width = 0.0f;     // without trailing spaces
  float x = 0.0f;         // where alignment puts its start
  int firstGlyph = 0;
  int glyphCount = 0;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // whitespace included; line breaks are not glyphs
  std::vector<TextLine> lines;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // top of the first line to the bottom of the last
};

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

// Lays `text` out; `wrapWidth` bounds the lines (kNoWrap, or when wordWrap is off: never wrapped);
// `box` is where alignment places the lines (its width for horizontal, its height for vertical).
TextLayout LayoutText(std::string_view text, const TextSettings& settings, float wrapWidth, Vector2 box);

// The unwrapped size of the text: the preferred size of a label that shows it.
Vector2 MeasureText(std::string_view text, const TextSettings& settings);

}  // namespace engine::text
