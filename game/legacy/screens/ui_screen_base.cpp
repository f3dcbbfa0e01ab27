/*
 * Switches a legacy screen on and off through its root object's active flag; a root that is unset
 * or gone counts as not shown.
 */
#include "legacy/screens/ui_screen_base.h"

#include "engine/core/type_registry.h"

namespace OldUIManager {

void UIScreenBase::Show() {
  if (engine::GameObject* r = root.get()) r->SetActive(true);
}

void UIScreenBase::Hide() {
  if (engine::GameObject* r = root.get()) r->SetActive(false);
}

bool UIScreenBase::IsShown() const {
  const engine::GameObject* r = root.get();
  return r != nullptr && r->activeSelf();
}

void UIScreenBase::Reflect(engine::TypeBuilder<UIScreenBase>& t) { t.Field("root", &UIScreenBase::root); }

}  // namespace OldUIManager
