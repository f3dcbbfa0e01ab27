/*
 * Turns a size category and a weight into a font size and a font on a label. ApplyStyle finds the
 * category's setup through StyleFor, settles which weight counts, and gets the matching font from
 * FontFor. The setups and fonts are reflected data that these methods only read, so one asset can
 * serve many labels.
 */
#include "ui/widgets/global_text_data.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/ui/label.h"

namespace NewUIManager {

// Pairs each enumerator with its name as text. A new enumerator needs an entry here and also a
// case in StyleFor or FontFor, which list the values by hand.
void RegisterTextStyleEnums() {
  engine::RegisterEnum<TextTypeSize>("TextTypeSize", {{"TextoPequeno", TextTypeSize::TextoPequeno},
                                                      {"Descricao", TextTypeSize::Descricao},
                                                      {"SubHeader", TextTypeSize::SubHeader},
                                                      {"Header", TextTypeSize::Header},
                                                      {"TextoGigante", TextTypeSize::TextoGigante}});
  engine::RegisterEnum<FontWeight>("FontWeight", {{"Default", FontWeight::Default},
                                                  {"Think", FontWeight::Think},
                                                  {"Regular", FontWeight::Regular},
                                                  {"SemiBold", FontWeight::SemiBold},
                                                  {"Bold", FontWeight::Bold},
                                                  {"Black", FontWeight::Black}});
}

// The result points into this asset, so it must not outlive it. A number outside the enum, such as
// 7 cast to TextTypeSize, matches no case and gives null, which the caller has to check.
const GlobalTextData::TextStyleSetup* GlobalTextData::StyleFor(TextTypeSize textType) const {
  switch (textType) {
    case TextTypeSize::TextoPequeno:
      return &TextoPequeno;
    case TextTypeSize::Descricao:
      return &TextStyleSetupDescricao;
    case TextTypeSize::SubHeader:
      return &TextStyleSetupSubHeader;
    case TextTypeSize::Header:
      return &TextStyleSetupHeader;
    case TextTypeSize::TextoGigante:
      return &TextStyleSetupTextoGigante;
  }
  return nullptr;
}

// Regular doubles as the fallback: Default, Regular and a number outside the enum all leave the
// switch and get regularFont.
engine::text::FontAsset* GlobalTextData::FontFor(FontWeight weight) const {
  switch (weight) {
    case FontWeight::Think:
      return thinkFont.get();
    case FontWeight::SemiBold:
      return semiBoldFont.get();
    case FontWeight::Bold:
      return boldFont.get();
    case FontWeight::Black:
      return BlackFont.get();
    case FontWeight::Default:
    case FontWeight::Regular:
      break;
  }
  return regularFont.get();
}

void GlobalTextData::ApplyStyle(engine::ui::Label* tmp, TextTypeSize textType, FontWeight style) const {
  if (tmp == nullptr) return;
  const TextStyleSetup* selectedStyle = StyleFor(textType);
  // Checked before the label is touched, so an unknown size leaves its old font and size whole.
  if (selectedStyle == nullptr) {
    engine::LogError("selectedStyle != null");
    return;
  }
  // Default has to be resolved before FontFor, which would take it for Regular whatever the setup
  // says. With a Header setup of size 64 and weight Black, Default gives 64 in BlackFont, while
  // Bold gives 64 in boldFont. A setup whose own weight is Default ends up with regularFont.
  const FontWeight weight = style == FontWeight::Default ? selectedStyle->fontStyle : style;
  tmp->set_fontSize(static_cast<float>(selectedStyle->fontSize));
  tmp->set_font(FontFor(weight));
}

// Both values are reflected as one nested record, once for each of the five styles.
void GlobalTextData::TextStyleSetup::Reflect(engine::TypeBuilder<TextStyleSetup>& t) {
  t.Field("fontSize", &TextStyleSetup::fontSize);
  t.Field("fontStyle", &TextStyleSetup::fontStyle);
}

// The strings repeat the member names exactly, uneven ones included: the smallest style is
// TextoPequeno, without the prefix the other four carry.
void GlobalTextData::Reflect(engine::TypeBuilder<GlobalTextData>& t) {
  t.Field("thinkFont", &GlobalTextData::thinkFont);
  t.Field("regularFont", &GlobalTextData::regularFont);
  t.Field("boldFont", &GlobalTextData::boldFont);
  t.Field("semiBoldFont", &GlobalTextData::semiBoldFont);
  t.Field("BlackFont", &GlobalTextData::BlackFont);
  t.Field("TextoPequeno", &GlobalTextData::TextoPequeno);
  t.Field("TextStyleSetupDescricao", &GlobalTextData::TextStyleSetupDescricao);
  t.Field("TextStyleSetupSubHeader", &GlobalTextData::TextStyleSetupSubHeader);
  t.Field("TextStyleSetupHeader", &GlobalTextData::TextStyleSetupHeader);
  t.Field("TextStyleSetupTextoGigante", &GlobalTextData::TextStyleSetupTextoGigante);
}

}  // namespace NewUIManager
