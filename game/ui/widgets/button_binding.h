#pragma once
// BindButton: binds a styled button to an action of the component that sets it up, through the
// button's SetupButton (which replaces every listener). A click after the component is gone does
// nothing; an unset button binds nothing.
#include <type_traits>

#include "engine/core/ref.h"
#include "ui/widgets/button_settings_ui.h"

namespace NewUIManager {

template <class T, class Action>
  requires std::is_invocable_v<Action, T&>
void BindButton(const engine::Ref<ButtonSettingsUI>& button, T& owner, Action action) {
  ButtonSettingsUI* target = button.get();
  if (target == nullptr) return;
  target->SetupButton([self = engine::Ref<T>(&owner), action] {
    if (T* live = self.get()) action(*live);
  });
}

// A member of the owner (or of its base, such as a screen's GoBack).
template <class T, class C>
  requires std::is_base_of_v<C, T>
void BindButton(const engine::Ref<ButtonSettingsUI>& button, T& owner, void (C::*method)()) {
  BindButton(button, owner, [method](T& live) { (live.*method)(); });
}

}  // namespace NewUIManager
