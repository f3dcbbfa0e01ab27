#pragma once
// Glyphs as signed distance fields, made by FreeType when a text first needs them and packed
// into one texture: any size draws sharp from the same entry, and <b> thickens a glyph by moving
// the edge threshold.
#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gl_program.h"

namespace engine::graphics {

struct AtlasGlyph {
  bool empty = true;  // nothing to draw (a space)
  // Placement at the atlas's base size, pixels from the pen on the baseline (y up).
  float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the texture
};

class GlyphAtlas {
 public:
  static constexpr int kBaseSize = 40;  // pixels per em the fields are made at

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph of `file`; made on first use. A file FreeType cannot read gives empty glyphs.
  const AtlasGlyph& Glyph(const std::filesystem::path& file, std::uint32_t glyphIndex);
  GLuint texture();

 private:
  struct Face;
  Face* FaceFor(const std::filesystem::path& file);
  bool Place(int w, int h, int& x, int& y);
  void Grow();

  void* library_ = nullptr;  // FT_Library
  std::map<std::string, Face*> faces_;
  std::map<std::pair<std::string, std::uint32_t>, AtlasGlyph> glyphs_;
  std::vector<std::uint8_t> pixels_;
  int size_ = 512;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  bool dirty_ = true;
  GlTexture texture_;
};

}  // namespace engine::graphics
