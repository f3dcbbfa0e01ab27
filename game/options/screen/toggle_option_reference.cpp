/*
 * Paints one of the two state buttons: the background image is switched on or off while the label
 * only changes colour, so the inactive button keeps its text.
 */
#include "options/screen/toggle_option_reference.h"

#include "engine/core/type_registry.h"

namespace NewUIManager::OptionsManager {

void ToggleOptionReference::Reflect(engine::TypeBuilder<ToggleOptionReference>& t) {
  t.Base<engine::Behaviour>();
  t.Field("activeTextColor", &ToggleOptionReference::activeTextColor);
  t.Field("disableTextColor", &ToggleOptionReference::disableTextColor);
  t.Field("stateTextTmp", &ToggleOptionReference::stateTextTmp);
  t.Field("bgActive", &ToggleOptionReference::bgActive);
  t.Field("toggleStateButton", &ToggleOptionReference::toggleStateButton);
  t.Operation("TrueState", &ToggleOptionReference::TrueState);
  t.Operation("FalseState", &ToggleOptionReference::FalseState);
}

// `toggleStateButton` is not touched here: the state changes only how the button looks. A missing
// image or label is skipped on its own.
void ToggleOptionReference::SetState(bool active) {
  if (engine::ui::Image* bg = bgActive.get()) bg->set_enabled(active);
  if (engine::ui::Label* label = stateTextTmp.get()) label->set_color(active ? activeTextColor : disableTextColor);
}

// The text does not depend on the state, so one call lasts through later SetState calls.
void ToggleOptionReference::SetLabel(const std::string& text) {
  if (engine::ui::Label* label = stateTextTmp.get()) label->set_text(text);
}

}  // namespace NewUIManager::OptionsManager
