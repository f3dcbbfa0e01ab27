/*
 * Paints a tab button by recolouring its background and label, so both states use the same objects
 * and neither is hidden. Each part is optional: a missing one is skipped and the other is still
 * updated.
 */
#include "options/screen/tab_references.h"

#include "engine/core/type_registry.h"

namespace OptionsManager {

void TabReferences::Reflect(engine::TypeBuilder<TabReferences>& t) {
  t.Base<engine::Behaviour>();
  t.Field("activeTextColor", &TabReferences::activeTextColor);
  t.Field("disableTextColor", &TabReferences::disableTextColor);
  t.Field("activeBgColor", &TabReferences::activeBgColor);
  t.Field("disableBgColor", &TabReferences::disableBgColor);
  t.Field("tabNameTmp", &TabReferences::tabNameTmp);
  t.Field("bgActive", &TabReferences::bgActive);
  t.Field("tabButton", &TabReferences::tabButton);
  t.Operation("TrueState", &TabReferences::TrueState);
  t.Operation("FalseState", &TabReferences::FalseState);
}

// No state is stored and the colours are read at each call, so a colour field changed later shows
// only after the next SetState.
void TabReferences::SetState(bool active) {
  if (engine::ui::Image* bg = bgActive.get()) bg->set_color(active ? activeBgColor : disableBgColor);
  if (engine::ui::Label* label = tabNameTmp.get()) label->set_color(active ? activeTextColor : disableTextColor);
}

void TabReferences::SetLabel(const std::string& text) {
  if (engine::ui::Label* label = tabNameTmp.get()) label->set_text(text);
}

}  // namespace OptionsManager
