// Text measured through FreeType with the default family: rich-text tags, malformed tags kept
// literally, wrapping, alignment, and the same numbers on every run.
#include <gtest/gtest.h>

#include "engine/text/font_asset.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "runtime_fixture.h"

namespace {

using namespace engine;
using namespace engine::text;

class TextLayoutTest : public testing_support::RuntimeTest {
 protected:
  static TextSettings Settings(float size = 40.0f) {
    TextSettings s;
    s.fontSize = size;
    return s;
  }
  static std::string Chars(const TextLayout& layout) {
    std::string out;
    for (const LaidGlyph& g : layout.glyphs) AppendUtf8(out, g.codepoint);
    return out;
  }
};

TEST_F(TextLayoutTest, TheDefaultFontIsFoundAndMeasured) {
  const FontFace* face = FontAsset::Default().face();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->familyName(), "DejaVu Sans");
  EXPECT_EQ(face->unitsPerEm(), 2048.0f);
  const GlyphMetrics& a = face->Glyph(U'A');
  EXPECT_NE(a.glyphIndex, 0u);
  EXPECT_GT(a.advance, 0.0f);
  EXPECT_NE(face->Glyph(U'ã').glyphIndex, 0u);  // the game's Portuguese texts
  // Measuring scales with the size and is the same every time.
  const Vector2 small = MeasureText("Jogar", Settings(20.0f));
  const Vector2 large = MeasureText("Jogar", Settings(40.0f));
  EXPECT_FLOAT_EQ(large.x, small.x * 2.0f);
  EXPECT_EQ(MeasureText("Jogar", Settings(20.0f)), small);
}

TEST_F(TextLayoutTest, RichTextTagsStyleTheTextAndMalformedOnesStayLiteral) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"<color=red>A</color>B", "AB"},
      {"<15s", "<15s"},
      {"a < b > c", "a < b > c"},
      {"<colour=red>x", "<colour=red>x"},
      {"<color=#12>x</color>", "<color=#12>x"},  // the close tag is read; nothing was open
      {"<size=abc>x", "<size=abc>x"},
      {"<b>bold</b> <i>it</i>", "bold it"},
      {"</b>stray close", "stray close"},
      {"<color=orange>Mais <b>de</b> uma</color>", "Mais de uma"},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.text;
  EXPECT_EQ(VisibleText("<b>kept</b>", false), "<b>kept</b>");

  const auto chars = ParseRichText("<color=#FF000080>a</color><size=50%>b</size><b>c</b>d", {Color::white(), 40.0f}, true);
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[0].style.color, (Color{1, 0, 0, 128.0f / 255.0f}));
  EXPECT_EQ(chars[1].style.size, 20.0f);
  EXPECT_TRUE(chars[2].style.bold);
  EXPECT_EQ(chars[3].style, (CharStyle{Color::white(), 40.0f, false, false}));
}

TEST_F(TextLayoutTest, BoldRunsUseTheBoldFaceWhenTheFontHasOne) {
  const TextLayout layout = LayoutText("a<b>a</b>", Settings(), kNoWrap, {0, 0});
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_EQ(layout.glyphs[0].font, &FontAsset::Default());
  EXPECT_EQ(layout.glyphs[1].font, FontAsset::Default().bold());
  EXPECT_FALSE(layout.glyphs[1].bold);  // a real bold face, nothing to synthesise
  // An italic run without an italic face is marked for the renderer to slant.
  const TextLayout italic = LayoutText("<i>a</i>", Settings(), kNoWrap, {0, 0});
  EXPECT_TRUE(italic.glyphs[0].italic);
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesAndLongWordsBreakInside) {
  TextSettings s = Settings();
  const float word = MeasureText("abcd", s).x;
  const float space = MeasureText("abcd abcd", s).x - 2.0f * word;
  // Room for two words on a line, not three.
  const TextLayout wrapped = LayoutText("abcd abcd abcd", s, word * 2.0f + space + 1.0f, {0, 0});
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_EQ(wrapped.lines[1].glyphCount, 4);
  EXPECT_EQ(wrapped.glyphs[wrapped.lines[1].firstGlyph].origin.x, 0.0f);
  EXPECT_NEAR(wrapped.lines[0].width, word * 2.0f + space, 0.01f);  // the trailing space does not count
  EXPECT_GT(wrapped.lines[1].baseline, wrapped.lines[0].baseline);
  // A word wider than the line is split.
  const TextLayout split = LayoutText("abcdabcd", s, word + 1.0f, {0, 0});
  EXPECT_EQ(split.lines.size(), 2u);
  // Explicit breaks, and no wrapping when it is off.
  EXPECT_EQ(LayoutText("a\nb\n\nc", s, kNoWrap, {0, 0}).lines.size(), 4u);
  s.wordWrap = false;
  EXPECT_EQ(LayoutText("abcd abcd abcd", s, 10.0f, {0, 0}).lines.size(), 1u);
  EXPECT_EQ(Chars(wrapped), "abcd abcd abcd");
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLinesInTheBox) {
  TextSettings s = Settings();
  const Vector2 size = MeasureText("Ok", s);
  struct Case {
    TextAnchor anchor;
    float x;
    float top;
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0.0f, 0.0f},
                        {TextAnchor::MiddleCenter, (300.0f - size.x) / 2.0f, (100.0f - size.y) / 2.0f},
                        {TextAnchor::LowerRight, 300.0f - size.x, 100.0f - size.y}};
  for (const Case& c : cases) {
    s.alignment = c.anchor;
    const TextLayout layout = LayoutText("Ok", s, 300.0f, {300, 100});
    EXPECT_NEAR(layout.glyphs[0].origin.x, c.x, 1e-3f);
    EXPECT_NEAR(layout.lines[0].top, c.top, 1e-3f);
  }
}

TEST_F(TextLayoutTest, BadBytesAndMissingFontsDoNotStopTheText) {
  EXPECT_EQ(DecodeUtf8("a\xff" "b\xc3"), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
  auto missing = FontAsset::Create("Nowhere", "NoSuchFont.ttf");
  TextSettings s = Settings();
  s.font = missing.get();
  const TextLayout layout = LayoutText("abc", s, kNoWrap, {0, 0});
  EXPECT_EQ(layout.glyphs.size(), 3u);
  EXPECT_GT(layout.width, 0.0f);
  EXPECT_TRUE(log().Has(LogLevel::Error, "Font 'Nowhere': no font file 'NoSuchFont.ttf' in the font folders"));
  EXPECT_EQ(log().Count("Font 'Nowhere': no font file 'NoSuchFont.ttf' in the font folders"), 1);
}

}  // namespace
