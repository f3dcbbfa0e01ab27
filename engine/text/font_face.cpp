#include "engine/text/font_face.h"

#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "engine/core/shared_library.h"

namespace engine::text {

namespace {

// FreeType is opened the first time a font is: a game that never measures text (headless) does
// not load it, nor the four libraries it brings (libpng, zlib and brotli's two), which cost a
// start-up about 1.8 ms.
constexpr const char* kSoname = "libfreetype.so.6";

// Every FreeType function used here, by its name without the FT_ prefix.
#define ENGINE_FREETYPE_FUNCTIONS(X) X(Init_FreeType) X(New_Face) X(Done_Face) X(Get_Char_Index) X(Load_Glyph) X(Get_Kerning)

struct FreeType {
#define ENGINE_FREETYPE_POINTER(name) decltype(&::FT_##name) name = nullptr;
  ENGINE_FREETYPE_FUNCTIONS(ENGINE_FREETYPE_POINTER)
#undef ENGINE_FREETYPE_POINTER
  // One FreeType library for the process; faces are immutable once read, so every runtime
  // shares them (main thread only, like the rest of the engine). The library is never shut
  // down: faces held by statics close after it would otherwise have gone.
  FT_Library library = nullptr;
  std::string error;  // empty once the library started
};

FreeType OpenFreeType() {
  FreeType out;
  const Result<void*> opened = OpenSharedLibrary(kSoname, "FreeType");
  if (!opened) {
    out.error = opened.message();
    return out;
  }
  void* handle = opened.value();
#define ENGINE_FREETYPE_RESOLVE(name)                                                      \
  out.name = reinterpret_cast<decltype(&::FT_##name)>(dlsym(handle, "FT_" #name));        \
  if (out.name == nullptr && out.error.empty()) out.error = std::string(kSoname) + " lacks FT_" #name;
  ENGINE_FREETYPE_FUNCTIONS(ENGINE_FREETYPE_RESOLVE)
#undef ENGINE_FREETYPE_RESOLVE
  if (!out.error.empty()) return out;
  if (out.Init_FreeType(&out.library) != 0) {
    out.library = nullptr;
    out.error = "FreeType could not be started";
  }
  return out;
}

const FreeType& Ft() {
  static const FreeType loaded = OpenFreeType();
  return loaded;
}

std::map<std::string, std::weak_ptr<FontFace>>& OpenFaces() {
  static std::map<std::string, std::weak_ptr<FontFace>> faces;
  return faces;
}

float Units(FT_Pos v) { return static_cast<float>(v); }

}  // namespace

struct FontFace::Impl {
  FT_Face face = nullptr;
  ~Impl() {
    if (face != nullptr) Ft().Done_Face(face);
  }
};

FontFace::FontFace() : impl_(std::make_unique<Impl>()), ascii_(256), asciiLoaded_(256, false) {}

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, std::string& error) {
  const std::string key = file.lexically_normal().string();
  auto& faces = OpenFaces();
  if (auto it = faces.find(key); it != faces.end()) {
    if (auto live = it->second.lock()) return live;
  }
  const FreeType& ft = Ft();
  if (ft.library == nullptr) {
    error = ft.error;
    return nullptr;
  }
  std::shared_ptr<FontFace> face(new FontFace());
  if (ft.New_Face(ft.library, key.c_str(), 0, &face->impl_->face) != 0) {
    face->impl_->face = nullptr;
    error = "'" + key + "' is not a font FreeType can read";
    return nullptr;
  }
  FT_Face f = face->impl_->face;
  if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) {
    error = "'" + key + "' is not a scalable (outline) font";
    return nullptr;
  }
  face->file_ = key;
  face->family_ = f->family_name != nullptr ? f->family_name : "";
  face->style_ = f->style_name != nullptr ? f->style_name : "";
  face->unitsPerEm_ = static_cast<float>(f->units_per_EM);
  face->ascender_ = static_cast<float>(f->ascender);
  face->descender_ = static_cast<float>(f->descender);
  face->lineHeight_ = static_cast<float>(f->height);
  face->hasKerning_ = FT_HAS_KERNING(f);
  faces[key] = face;
  return face;
}

const GlyphMetrics& FontFace::Glyph(char32_t codepoint) const {
  const bool small = codepoint < 256;
  if (small && asciiLoaded_[codepoint]) return ascii_[codepoint];
  if (!small) {
    if (auto it = others_.find(codepoint); it != others_.end()) return it->second;
  }
  GlyphMetrics m;
  FT_Face f = impl_->face;
  m.glyphIndex = Ft().Get_Char_Index(f, static_cast<FT_ULong>(codepoint));
  if (Ft().Load_Glyph(f, m.glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
    const FT_Glyph_Metrics& g = f->glyph->metrics;
    m.advance = Units(g.horiAdvance);
    m.bearingX = Units(g.horiBearingX);
    m.bearingY = Units(g.horiBearingY);
    m.width = Units(g.width);
    m.height = Units(g.height);
  }
  if (small) {
    ascii_[codepoint] = m;
    asciiLoaded_[codepoint] = true;
    return ascii_[codepoint];
  }
  return others_.emplace(codepoint, m).first->second;
}

float FontFace::Kerning(std::uint32_t leftGlyph, std::uint32_t rightGlyph) const {
  if (!hasKerning_ || leftGlyph == 0 || rightGlyph == 0) return 0.0f;
  const std::uint64_t key = (static_cast<std::uint64_t>(leftGlyph) << 32) | rightGlyph;
  if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
  FT_Vector v{0, 0};
  float k = 0.0f;
  if (Ft().Get_Kerning(impl_->face, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &v) == 0) k = Units(v.x);
  kerning_.emplace(key, k);
  return k;
}

}  // namespace engine::text
