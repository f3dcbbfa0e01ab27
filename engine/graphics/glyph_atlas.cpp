/*
 * Renders glyphs on demand into one square single-channel bitmap and mirrors that bitmap into a GL
 * texture. Glyph checks its cache, opens the font, rasterises, asks Place for room, calls Grow
 * while there is none, and copies the pixels in. All of this touches only CPU memory and sets
 * dirty_; texture later uploads the whole bitmap if the flag is set. A growth rescales the UVs
 * stored so far, so values copied out before it do not fit the texture uploaded after it.
 */
#include "glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine::graphics {

struct GlyphAtlas::Face {
  FT_Face face = nullptr;
};

GlyphAtlas::GlyphAtlas() {
  pixels_.assign(static_cast<size_t>(size_) * static_cast<size_t>(size_), 0);
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) library_ = library;
}

GlyphAtlas::~GlyphAtlas() {
  // Faces are closed before the library, because FT_Done_FreeType releases any face still open and
  // closing one afterwards would touch freed memory.
  for (auto& [name, face] : faces_) {
    if (face->face != nullptr) FT_Done_Face(face->face);
    delete face;
  }
  if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

GlyphAtlas::Face* GlyphAtlas::FaceFor(const std::filesystem::path& file) {
  const std::string key = file.string();
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  auto* face = new Face();
  // Stored before the font is opened, so a file that fails is remembered with a null face and
  // warned about once.
  faces_[key] = face;
  if (library_ == nullptr || FT_New_Face(static_cast<FT_Library>(library_), key.c_str(), 0, &face->face) != 0) {
    face->face = nullptr;
    LogWarning("Text: the font '" + key + "' cannot be drawn");
    return face;
  }
  FT_Set_Pixel_Sizes(face->face, 0, kBaseSize);
  return face;
}

// Packs boxes left to right in rows with a free pixel between them, which keeps linear filtering
// from picking up a neighbour. At size 512 with penX_ at 500, a box 20 wide would need 521, so it
// starts a new row below the tallest box of the current one. On false, x and y are untouched,
// though the pen may already have moved to the new row.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  if (w + 2 > size_) return false;
  if (penX_ + w + 1 > size_) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + h + 1 > size_) return false;
  x = penX_;
  y = penY_;
  penX_ += w + 1;
  rowHeight_ = std::max(rowHeight_, h);
  return true;
}

void GlyphAtlas::Grow() {
  // Twice the side: the old rows keep their place, the texture coordinates are scaled.
  const int old = size_;
  size_ *= 2;
  std::vector<std::uint8_t> grown(static_cast<size_t>(size_) * static_cast<size_t>(size_), 0);
  for (int y = 0; y < old; ++y) {
    std::memcpy(&grown[static_cast<size_t>(y) * static_cast<size_t>(size_)], &pixels_[static_cast<size_t>(y) * static_cast<size_t>(old)],
                static_cast<size_t>(old));
  }
  pixels_ = std::move(grown);
  for (auto& [key, g] : glyphs_) {
    // Pixel positions stay while the side doubles: column 128 was 0.25 of 512 and is 0.125 of
    // 1024.
    g.u0 *= 0.5f;
    g.v0 *= 0.5f;
    g.u1 *= 0.5f;
    g.v1 *= 0.5f;
  }
  dirty_ = true;
}

const AtlasGlyph& GlyphAtlas::Glyph(const std::filesystem::path& file, std::uint32_t glyphIndex) {
  const auto key = std::make_pair(file.string(), glyphIndex);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  // The blank entry is stored first, so each early return below leaves a cached empty glyph that
  // is not tried again. The reference stays valid through later insertions because std::map nodes
  // do not move.
  AtlasGlyph& g = glyphs_[key];
  Face* face = FaceFor(file);
  if (face->face == nullptr) return g;
  if (FT_Load_Glyph(face->face, glyphIndex, FT_LOAD_NO_HINTING) != 0) return g;
  FT_GlyphSlot slot = face->face->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points == 0) return g;  // a space
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return g;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int w = static_cast<int>(bitmap.width);
  const int h = static_cast<int>(bitmap.rows);
  if (w <= 0 || h <= 0) return g;
  int x = 0;
  int y = 0;
  while (!Place(w, h, x, y)) {
    if (size_ >= 4096) return g;  // the atlas is full: the glyph stays undrawn
    Grow();
  }
  for (int row = 0; row < h; ++row) {
    // FreeType's pitch is the byte step from row to row and may differ from w.
    const std::uint8_t* src = bitmap.buffer + row * bitmap.pitch;
    std::memcpy(&pixels_[static_cast<size_t>(y + row) * static_cast<size_t>(size_) + static_cast<size_t>(x)], src,
                static_cast<size_t>(w));
  }
  dirty_ = true;
  g.empty = false;
  g.left = static_cast<float>(slot->bitmap_left);
  g.top = static_cast<float>(slot->bitmap_top);
  g.width = static_cast<float>(w);
  g.height = static_cast<float>(h);
  // Read after the loop above, since Grow may have changed size_.
  const float s = static_cast<float>(size_);
  g.u0 = static_cast<float>(x) / s;
  g.v0 = static_cast<float>(y) / s;
  g.u1 = static_cast<float>(x + w) / s;
  g.v1 = static_cast<float>(y + h) / s;
  return g;
}

GLuint GlyphAtlas::texture() {
  if (texture_.id == 0) {
    glGenTextures(1, &texture_.id);
    dirty_ = true;
  }
  glBindTexture(GL_TEXTURE_2D, texture_.id);
  if (dirty_) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    dirty_ = false;
  }
  return texture_.id;
}

}  // namespace engine::graphics
