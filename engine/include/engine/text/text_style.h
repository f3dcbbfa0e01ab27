#pragma once
// TextStyle: a named look for labels, authored once as a data asset and applied to any label.
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/text/font_asset.h"
#include "engine/text/text_anchor.h"

namespace engine::text {

class TextStyle final : public DataAsset {
 public:
  Ref<FontAsset> font;  // empty: the default font
  float fontSize = 36.0f;  // canvas units
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 0.0f;  // extra canvas units between lines
  bool richText = true;
  bool wordWrap = true;

  static void Reflect(TypeBuilder<TextStyle>& t);
};

}  // namespace engine::text
