/*
 * Places styled characters on lines and aligns the lines in a box. The first pass resolves a face
 * per character, advances a pen with kerning, and breaks lines at newlines or when a word passes
 * the wrap width. The second pass measures each line from its glyphs and stacks the lines
 * downward; the third shifts lines and glyphs by the alignment. Line ranges are indices into one
 * glyph array, so glyphs keep text order and are never removed.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::text {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0; }

// The face a character is measured in: the bold or italic variant when the font has one,
// otherwise the font itself with the style left for the renderer to synthesise.
struct Resolved {
  const FontAsset* font;
  const FontFace* face;
  bool fakeBold;
  bool fakeItalic;
};

// Variants are followed in turn: bold italic asks the bold font for its own italic variant. If it
// has none, the bold font is kept and fakeItalic stays set.
Resolved Resolve(const FontAsset& base, const CharStyle& style) {
  const FontAsset* font = &base;
  bool fakeBold = style.bold;
  bool fakeItalic = style.italic;
  if (style.bold && font->bold() != nullptr) {
    font = font->bold();
    fakeBold = false;
  }
  if (style.italic && font->italic() != nullptr) {
    font = font->italic();
    fakeItalic = false;
  }
  const FontFace* face = font->face();
  if (face == nullptr && font != &base) {  // a broken variant falls back to the base face
    font = &base;
    face = base.face();
    fakeBold = style.bold;
    fakeItalic = style.italic;
  }
  return {font, face, fakeBold, fakeItalic};
}

struct LineMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;  // positive, below the baseline
  float height = 0.0f;
};

// Grows the line's metrics to cover one more run, so the largest ascent, descent and height on the
// line win, possibly from different glyphs. Without a face, fixed shares of the size are used:
// size 20 gives 16, 4 and 24.
void Include(LineMetrics& m, const FontFace* face, float size) {
  if (face == nullptr) {
    m.ascent = std::max(m.ascent, size * 0.8f);
    m.descent = std::max(m.descent, size * 0.2f);
    m.height = std::max(m.height, size * 1.2f);
    return;
  }
  const float scale = size / face->unitsPerEm();
  m.ascent = std::max(m.ascent, face->ascender() * scale);
  m.descent = std::max(m.descent, -face->descender() * scale);
  // The line is never lower than ascender to descender, even if the face reports a smaller line
  // height.
  m.height = std::max(m.height, std::max(face->lineHeight() * scale, (face->ascender() - face->descender()) * scale));
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextSettings& settings, float wrapWidth, Vector2 box) {
  const FontAsset& font = settings.font != nullptr ? *settings.font : FontAsset::Default();
  const CharStyle base{settings.color, settings.fontSize, false, false};
  const std::vector<StyledChar> chars = ParseRichText(text, base, settings.richText);
  // Written as a negated comparison so that NaN, like zero and negative widths, also turns
  // wrapping off.
  if (!settings.wordWrap || !(wrapWidth > 0.0f)) wrapWidth = kNoWrap;
  constexpr float kSlack = 0.001f;  // canvas units: a line exactly as wide as the box fits

  TextLayout out;
  out.glyphs.reserve(chars.size());
  struct Building {
    int first = 0;
    float pen = 0.0f;
    int breakAt = -1;  // first glyph after the last space of the line
  };
  Building line;
  int lineIndex = 0;
  // Holds the first glyph index of each line. It always has lineIndex + 1 entries, which the line
  // pass below relies on.
  std::vector<int> lineStarts{0};
  const FontFace* prevFace = nullptr;
  std::uint32_t prevGlyph = 0;
  float prevSize = 0.0f;

  auto startLine = [&](int firstGlyph) {
    ++lineIndex;
    lineStarts.push_back(firstGlyph);
    line = Building{firstGlyph, 0.0f, -1};
    // No kerning across a line start. The wrapping code sets the face again once the current glyph
    // is known to follow on the new line.
    prevFace = nullptr;
  };

  for (const StyledChar& sc : chars) {
    if (sc.codepoint == U'\n') {
      // A newline adds a line but no glyph, so text ending in one gets an empty last line.
      startLine(static_cast<int>(out.glyphs.size()));
      continue;
    }
    const Resolved r = Resolve(font, sc.style);
    LaidGlyph g;
    g.codepoint = sc.codepoint;
    g.font = r.font;
    g.size = sc.style.size;
    g.color = sc.style.color;
    g.bold = r.fakeBold;
    g.italic = r.fakeItalic;
    if (r.face != nullptr) {
      const float scale = sc.style.size / r.face->unitsPerEm();
      // A tab is measured as a space, though the glyph keeps its own codepoint.
      const GlyphMetrics& m = r.face->Glyph(sc.codepoint == U'\t' ? U' ' : sc.codepoint);
      g.glyphIndex = m.glyphIndex;
      g.advance = m.advance * scale;
      // Kerning needs both glyphs to come from the same face at the same size, since its value is
      // in that face's units.
      if (prevFace == r.face && prevSize == sc.style.size) line.pen += r.face->Kerning(prevGlyph, m.glyphIndex) * scale;
      prevGlyph = m.glyphIndex;
    } else {
      g.advance = sc.style.size * 0.5f;
    }
    prevFace = r.face;
    prevSize = sc.style.size;
    const bool space = IsSpace(sc.codepoint);
    // Spaces never cause a wrap; they may run past the edge. The last test requires a glyph
    // already on the line, so a character wider than the box does not leave an empty line before
    // it.
    if (!space && line.pen + g.advance > wrapWidth + kSlack && static_cast<int>(out.glyphs.size()) > line.first) {
      if (line.breakAt > line.first && line.breakAt <= static_cast<int>(out.glyphs.size())) {
        // Move the word in progress (everything after the last space) to a new line.
        const int from = line.breakAt;
        // With no face, size 10 and wrap width 30, each advance is 5. In "ab cdefg" the 'f' would
        // end at 35, so "cde" moves down: shift is 15, the three go to 0, 5 and 10, and 'f' lands
        // at 15.
        const float shift = from < static_cast<int>(out.glyphs.size()) ? out.glyphs[static_cast<size_t>(from)].origin.x : line.pen;
        startLine(from);
        for (size_t k = static_cast<size_t>(from); k < out.glyphs.size(); ++k) {
          out.glyphs[k].origin.x -= shift;
          out.glyphs[k].line = lineIndex;
        }
        // When the space was the last glyph placed, nothing moves and the current character starts
        // the line at 0.
        line.pen = out.glyphs.empty() || from >= static_cast<int>(out.glyphs.size())
                       ? 0.0f
                       : out.glyphs.back().origin.x + out.glyphs.back().advance;
        prevFace = r.face;
      } else {
        // No space to break at, so the word is split before this character.
        startLine(static_cast<int>(out.glyphs.size()));
        prevFace = r.face;
      }
    }
    g.origin.x = line.pen;
    g.line = lineIndex;
    line.pen += g.advance;
    out.glyphs.push_back(g);
    if (space) line.breakAt = static_cast<int>(out.glyphs.size());
  }

  // Lines: metrics from the glyphs on them (an empty line takes the base font's).
  const int lineCount = lineIndex + 1;
  out.lines.resize(static_cast<size_t>(lineCount));
  const FontFace* baseFace = font.face();
  float y = 0.0f;
  for (int li = 0; li < lineCount; ++li) {
    TextLine& tl = out.lines[static_cast<size_t>(li)];
    tl.firstGlyph = lineStarts[static_cast<size_t>(li)];
    const int end = li + 1 < lineCount ? lineStarts[static_cast<size_t>(li) + 1] : static_cast<int>(out.glyphs.size());
    tl.glyphCount = end - tl.firstGlyph;
    LineMetrics m;
    float width = 0.0f;
    for (int k = tl.firstGlyph; k < end; ++k) {
      const LaidGlyph& g = out.glyphs[static_cast<size_t>(k)];
      Include(m, g.font != nullptr ? g.font->face() : nullptr, g.size);
      // Trailing spaces do not count toward the width, so they do not push centred or
      // right-aligned text aside.
      if (!IsSpace(g.codepoint)) width = std::max(width, g.origin.x + g.advance);
    }
    if (tl.glyphCount == 0) Include(m, baseFace, settings.fontSize);
    tl.width = width;
    tl.height = m.height;
    tl.top = y;
    // Height beyond ascent plus descent is split evenly above and below. At size 20 without a
    // face, 24 - 16 - 4 leaves 4, so the baseline is 18 below the top.
    tl.baseline = y + m.ascent + (m.height - m.ascent - m.descent) * 0.5f;
    // Extra spacing goes between lines only, not after the last.
    y += m.height + (li + 1 < lineCount ? settings.lineSpacing : 0.0f);
    out.width = std::max(out.width, width);
  }
  out.height = y;

  // Alignment inside the box.
  const float hf = HorizontalFraction(settings.alignment);
  const float vf = VerticalFraction(settings.alignment);
  // An unbounded box has no far edge to align to, so text stays at the origin. Text larger than
  // the box gives a negative offset and spills over.
  const float dy = std::isfinite(box.y) ? (box.y - out.height) * vf : 0.0f;
  for (TextLine& tl : out.lines) {
    tl.x = std::isfinite(box.x) ? (box.x - tl.width) * hf : 0.0f;
    tl.top += dy;
    tl.baseline += dy;
    for (int k = tl.firstGlyph; k < tl.firstGlyph + tl.glyphCount; ++k) {
      LaidGlyph& g = out.glyphs[static_cast<size_t>(k)];
      g.origin.x += tl.x;
      g.origin.y = tl.baseline;
    }
  }
  return out;
}

Vector2 MeasureText(std::string_view text, const TextSettings& settings) {
  // The zero box shifts the glyphs, but width and height are settled before alignment and are
  // unaffected.
  const TextLayout layout = LayoutText(text, settings, kNoWrap, {0.0f, 0.0f});
  return {layout.width, layout.height};
}

}  // namespace engine::text
