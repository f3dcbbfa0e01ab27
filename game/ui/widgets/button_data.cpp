/*
 * Copies a button's look and registers its fields. GetCopy returns the whole struct by value, so a
 * newly added field is copied without a change there, but it needs its own line in Reflect to be
 * registered.
 */
#include "ui/widgets/button_data.h"

#include "engine/core/type_registry.h"

namespace NewUIManager {

// Copying a localized reference copies the reference, never its listeners.
ButtonData ButtonData::GetCopy() const { return *this; }

void ButtonData::Reflect(engine::TypeBuilder<ButtonData>& t) {
  t.Field("bgColor", &ButtonData::bgColor);
  t.Field("bgSprite", &ButtonData::bgSprite);
  t.Field("showIcon", &ButtonData::showIcon);
  t.Field("iconColor", &ButtonData::iconColor);
  t.Field("iconSprite", &ButtonData::iconSprite);
  t.Field("showText", &ButtonData::showText);
  t.Field("localizedButtonText", &ButtonData::localizedButtonText);
  t.Field("textColor", &ButtonData::textColor);
  t.Field("fontSize", &ButtonData::fontSize);
  t.Field("useLocalizedFont", &ButtonData::useLocalizedFont);
  t.Field("fontAsset", &ButtonData::fontAsset);
  t.Field("localFontAsset", &ButtonData::localFontAsset);
}

}  // namespace NewUIManager
