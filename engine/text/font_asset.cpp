/*
 * Lets a font be authored as a bare file name and opened when its face is first needed. Names are
 * searched for in a fixed order of folders, both when a field is read and when the face is opened.
 * The built-in default font is made in code and shares that lazy opening.
 */
#include "engine/text/font_asset.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/scene/content_library.h"

namespace engine {

// Authored as the file's name: "DejaVuSans.ttf".
template <>
struct FieldTraits<text::FontFileName> : ValueFieldTraits<text::FontFileName> {
  static std::string Name() { return "FontFile"; }
  static Status Read(text::FontFileName& v, const Json& j, ReadContext& ctx) {
    if (!j.is_string()) return Status::Fail("expected a font file name, got " + detail::JsonKindName(j));
    return ReadText(v, j.get_ref<const std::string&>(), ctx);
  }
  static Status ReadText(text::FontFileName& v, std::string_view text, ReadContext&) {
    const std::string name(text);
    // The name gets joined to each search folder, so anything that could lead out of it is
    // refused: "sub/A.ttf" and ".." both fail.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos) {
      return Status::Fail("'" + name + "' is not a font file name (a name without folders)");
    }
    // A missing file fails here, while the content is read, and the message lists the folders
    // searched.
    if (text::FindFontFile(name).empty()) {
      std::string folders;
      for (const auto& f : text::FontSearchPath()) folders += (folders.empty() ? "" : ", ") + f.string();
      return Status::Fail("no font file '" + name + "' in " + folders);
    }
    v.name = name;
    return Status::Ok();
  }
  static void Write(const text::FontFileName& v, const ReadContext*, Json& out) { out = v.name; }
};

}  // namespace engine

namespace engine::text {

namespace {
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
}

std::vector<std::filesystem::path> FontSearchPath() {
  std::vector<std::filesystem::path> folders;
  if (Runtime* runtime = Runtime::Current()) {
    if (auto* content = runtime->FindService<ContentLibrary>(); content != nullptr && content->hasRoot()) {
      // Comes before the system folder, so a font shipped with the content wins over a system font
      // of the same name. Without a runtime or a content root only the system folder is searched.
      folders.push_back(content->root() / "fonts");
    }
  }
  folders.emplace_back(kSystemFontFolder);
  return folders;
}

std::filesystem::path FindFontFile(const std::string& fileName) {
  for (const auto& folder : FontSearchPath()) {
    std::error_code ec;
    const auto candidate = folder / fileName;
    // The error_code form does not throw, so a folder that is missing or cannot be read counts as
    // not holding the file.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

// Neither looks for the file nor opens it; a wrong name shows up at the first face() call.
std::unique_ptr<FontAsset> FontAsset::Create(std::string name, std::string fileName, int weight) {
  auto font = std::make_unique<FontAsset>();
  font->SetTypeInfoInternal(&TypeOf<FontAsset>());
  font->set_name(std::move(name));
  font->file_.name = std::move(fileName);
  font->weight_ = weight;
  return font;
}

FontAsset& FontAsset::Default() {
  // Made once for the process and never freed: labels of every runtime may point at it.
  static FontAsset* regular = [] {
    FontAsset* font = Create("DejaVu Sans", kDefaultFontFile, 400).release();
    // Hung on the regular font as its bold variant, so one default gives both weights.
    font->bold_ = Create("DejaVu Sans Bold", kDefaultBoldFontFile, 700).release();
    return font;
  }();
  return *regular;
}

// Opens the file on the first call and keeps the face. A failure is remembered too: it is logged
// once, and later calls return null without searching again.
const FontFace* FontAsset::face() const {
  if (face_) return face_.get();
  if (failed_) return nullptr;
  const std::filesystem::path file = FindFontFile(file_.name);
  std::string error;
  if (!file.empty()) face_ = FontFace::Open(file, error);
  if (!face_) {
    failed_ = true;
    if (file.empty()) error = "no font file '" + file_.name + "' in the font folders";
    LogError(Format("Font '{0}': {1}", name(), error), this);
    return nullptr;
  }
  return face_.get();
}

void FontAsset::Reflect(TypeBuilder<FontAsset>& t) {
  t.Field("file", &FontAsset::file_);
  t.Field("weight", &FontAsset::weight_);
  t.Field("bold", &FontAsset::bold_);
  t.Field("italic", &FontAsset::italic_);
}

}  // namespace engine::text
