#pragma once
// ButtonData: the style of one button: background and icon pictures and tints, and the label's
// localized text, colour, size and font (per locale, or one fixed font).
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "engine/text/font_asset.h"
#include "engine/ui/sprite.h"

namespace NewUIManager {

struct ButtonData {
  engine::Color bgColor = engine::Color::white();
  engine::Ref<engine::ui::Sprite> bgSprite;
  bool showIcon = true;
  engine::Color iconColor = engine::Color::white();
  engine::Ref<engine::ui::Sprite> iconSprite;
  bool showText = true;
  engine::localization::LocalizedString localizedButtonText;
  engine::Color textColor = engine::Color::white();
  float fontSize = 42.0f;
  // Take the font from `fontAsset` (per locale) rather than `localFontAsset`.
  bool useLocalizedFont = true;
  engine::localization::LocalizedAsset<engine::text::FontAsset> fontAsset;
  engine::Ref<engine::text::FontAsset> localFontAsset;

  // A new record with every field copied; sprites, localized entries and fonts are shared.
  ButtonData GetCopy() const;

  static void Reflect(engine::TypeBuilder<ButtonData>& t);
};

}  // namespace NewUIManager
