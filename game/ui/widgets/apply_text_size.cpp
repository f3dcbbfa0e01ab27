/*
 * Applies a shared text style to a label through TextSizeHelper, each time Setup is called.
 */
#include "ui/widgets/apply_text_size.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "ui/widgets/text_size_helper.h"

namespace NewUIManager {

void ApplyTextSize::Setup() {
  // A label that is already set wins. Otherwise the one found on this object is stored in `text`,
  // so later calls skip the lookup.
  if (!text) {
    text = gameObject().GetComponent<engine::ui::Label>();
    if (!text) engine::LogError("Text não obtido", this);
  }
  TextSizeHelper::ApplyTextStyle(text.get(), size, style);
}

void ApplyTextSize::Reflect(engine::TypeBuilder<ApplyTextSize>& t) {
  t.Base<engine::Behaviour>();
  t.Field("size", &ApplyTextSize::size);
  t.Field("style", &ApplyTextSize::style);
  t.Field("getSize", &ApplyTextSize::getSize);
  t.Field("text", &ApplyTextSize::text);
  t.Operation("Setup", &ApplyTextSize::Setup);
}

}  // namespace NewUIManager
