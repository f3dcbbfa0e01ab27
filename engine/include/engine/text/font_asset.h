#pragma once
// FontAsset: a TrueType font as content names it. `file` is a font file name looked up in the
// font search path (the content's own "fonts" folder first, then Debian's DejaVu folder); `weight`
// is its CSS-style weight (400 regular, 700 bold). Rich text's <b> and <i> use the `bold` and
// `italic` variants when set; otherwise the run keeps this face and is marked bold or italic for
// the renderer to embolden or slant. The renderer makes its signed-distance atlas from the same
// file when it draws; here fonts are measured only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/text/font_face.h"

namespace engine::text {

// The font file an asset names: a plain file name (no folder, no ".."), found in the search path
// when content is read.
struct FontFileName {
  std::string name;
};

// Folders searched for font files, in order.
std::vector<std::filesystem::path> FontSearchPath();
// The first folder of the search path that holds `fileName`; empty when none does.
std::filesystem::path FindFontFile(const std::string& fileName);
// The family every label without a font uses.
inline constexpr const char* kDefaultFontFile = "DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontFile = "DejaVuSans-Bold.ttf";

class FontAsset final : public DataAsset {
 public:
  FontAsset() = default;

  // A font made in code (tests, the default font).
  static std::unique_ptr<FontAsset> Create(std::string name, std::string fileName, int weight = 400);
  // DejaVu Sans with DejaVu Sans Bold for <b>: what a label without a font measures with.
  static FontAsset& Default();

  const std::string& file() const { return file_.name; }
  int weight() const { return weight_; }
  FontAsset* bold() const { return bold_.get(); }
  FontAsset* italic() const { return italic_.get(); }
  void set_bold(FontAsset* font) { bold_ = font; }
  void set_italic(FontAsset* font) { italic_ = font; }

  // The face, read on first use; null (the error logged once, naming the asset) when the file
  // cannot be found or read.
  const FontFace* face() const;

  static void Reflect(TypeBuilder<FontAsset>& t);

 private:
  FontFileName file_;
  int weight_ = 400;
  Ref<FontAsset> bold_;
  Ref<FontAsset> italic_;
  mutable std::shared_ptr<FontFace> face_;
  mutable bool failed_ = false;
};

}  // namespace engine::text
