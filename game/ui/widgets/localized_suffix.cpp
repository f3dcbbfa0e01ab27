/*
 * Listens to a localized string from Awake to OnDestroy and rewrites the label, fixed text
 * included, at each delivery.
 */
#include "ui/widgets/localized_suffix.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void LocalizedSuffix::Awake() {
  // Found before subscribing, because the current text can arrive during the subscription and
  // OnTextChanged drops it when there is no label.
  targetTMP = gameObject().GetComponent<engine::ui::Label>();
  token_ = localizedString.AddStringChangedListener(this, &LocalizedSuffix::OnTextChanged);
}

void LocalizedSuffix::OnDestroy() {
  if (token_) localizedString.RemoveStringChangedListener(token_);
  token_ = {};
}

void LocalizedSuffix::OnTextChanged(const std::string& text) {
  engine::ui::Label* label = targetTMP.get();
  if (label == nullptr) return;
  // Joined with no space between: "Recorde" and "> " as a prefix give "> Recorde".
  label->set_text(modifyType == ModifyType::Suffix ? text + textToAdd : textToAdd + text);
}

void LocalizedSuffix::Reflect(engine::TypeBuilder<LocalizedSuffix>& t) {
  t.Base<engine::Behaviour>();
  t.Field("localizedString", &LocalizedSuffix::localizedString);
  t.Field("modifyType", &LocalizedSuffix::modifyType);
  t.Field("textToAdd", &LocalizedSuffix::textToAdd);
}

}  // namespace NewUIManager
