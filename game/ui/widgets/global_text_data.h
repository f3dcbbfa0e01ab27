#pragma once
// GlobalTextData: the game's shared text styles: five fonts by weight and five sizes with their
// own weights. The game uses the one asset loaded by path, "Global Text Data" (TextSizeHelper).
#include <cstdint>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/text/font_asset.h"

namespace engine::ui {
class Label;
}

namespace NewUIManager {

enum class TextTypeSize : std::int32_t { TextoPequeno = 0, Descricao = 1, SubHeader = 2, Header = 3, TextoGigante = 4 };

// Default: the text style's own weight.
enum class FontWeight : std::int32_t { Default = 0, Think = 1, Regular = 2, SemiBold = 3, Bold = 4, Black = 5 };

void RegisterTextStyleEnums();

class GlobalTextData final : public engine::DataAsset {
 public:
  struct TextStyleSetup {
    std::int32_t fontSize = 64;
    FontWeight fontStyle = FontWeight::Regular;

    static void Reflect(engine::TypeBuilder<TextStyleSetup>& t);
  };

  engine::Ref<engine::text::FontAsset> thinkFont;
  engine::Ref<engine::text::FontAsset> regularFont;
  engine::Ref<engine::text::FontAsset> boldFont;
  engine::Ref<engine::text::FontAsset> semiBoldFont;
  engine::Ref<engine::text::FontAsset> BlackFont;
  TextStyleSetup TextoPequeno;
  TextStyleSetup TextStyleSetupDescricao;
  TextStyleSetup TextStyleSetupSubHeader;
  TextStyleSetup TextStyleSetupHeader;
  TextStyleSetup TextStyleSetupTextoGigante;

  // The style's size and the font of `style`, or of the style's own weight when `style` is
  // Default. A size outside the five has no style (logged); no label: nothing.
  void ApplyStyle(engine::ui::Label* tmp, TextTypeSize textType, FontWeight style) const;

  static void Reflect(engine::TypeBuilder<GlobalTextData>& t);

 private:
  const TextStyleSetup* StyleFor(TextTypeSize textType) const;
  engine::text::FontAsset* FontFor(FontWeight weight) const;
};

}  // namespace NewUIManager
