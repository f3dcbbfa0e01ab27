#pragma once
// The metrics of one font file, read by FreeType without drawing anything: line metrics and,
// per character, its glyph and that glyph's advance and bounds. Values are in font units
// (unscaled outlines, no hinting), so measuring is the same on every machine and at every size:
// scale by size / unitsPerEm for canvas units. A face is read once per process and shared.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::text {

struct GlyphMetrics {
  std::uint32_t glyphIndex = 0;  // 0: the font has no glyph for the character
  float advance = 0.0f;          // pen movement
  float bearingX = 0.0f;         // left edge of the outline from the pen
  float bearingY = 0.0f;         // top edge of the outline above the baseline
  float width = 0.0f;
  float height = 0.0f;
};

class FontFace {
 public:
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The face of `file` (cached per path); null with `error` set when FreeType cannot read it.
  static std::shared_ptr<FontFace> Open(const std::filesystem::path& file, std::string& error);

  const std::filesystem::path& file() const { return file_; }
  const std::string& familyName() const { return family_; }
  const std::string& styleName() const { return style_; }
  float unitsPerEm() const { return unitsPerEm_; }
  float ascender() const { return ascender_; }    // above the baseline, positive
  float descender() const { return descender_; }  // below the baseline, negative
  float lineHeight() const { return lineHeight_; }  // baseline to baseline

  const GlyphMetrics& Glyph(char32_t codepoint) const;
  // Extra pen movement between two glyphs (0 when the font has no kerning for them).
  float Kerning(std::uint32_t leftGlyph, std::uint32_t rightGlyph) const;

 private:
  struct Impl;
  FontFace();
  std::unique_ptr<Impl> impl_;
  std::filesystem::path file_;
  std::string family_;
  std::string style_;
  float unitsPerEm_ = 1000.0f;
  float ascender_ = 0.0f;
  float descender_ = 0.0f;
  float lineHeight_ = 0.0f;
  mutable std::vector<GlyphMetrics> ascii_;      // 0-255, filled on first use
  mutable std::vector<bool> asciiLoaded_;
  mutable std::unordered_map<char32_t, GlyphMetrics> others_;  // looked up only, never walked
  mutable std::unordered_map<std::uint64_t, float> kerning_;  // (left << 32 | right)
  bool hasKerning_ = false;
};

}  // namespace engine::text
