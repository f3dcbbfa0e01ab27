/*
 * Lists the style's fields by name for the type registry; a field not listed here is not
 * registered by this code.
 */
#include "engine/text/text_style.h"

#include "engine/core/type_registry.h"

namespace engine::text {

void TextStyle::Reflect(TypeBuilder<TextStyle>& t) {
  t.Field("font", &TextStyle::font);
  t.Field("fontSize", &TextStyle::fontSize);
  t.Field("color", &TextStyle::color);
  t.Field("alignment", &TextStyle::alignment);
  t.Field("lineSpacing", &TextStyle::lineSpacing);
  t.Field("richText", &TextStyle::richText);
  t.Field("wordWrap", &TextStyle::wordWrap);
}

}  // namespace engine::text
