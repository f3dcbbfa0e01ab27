/*
 * Presents a bool setting as two buttons of which one is lit. Initialize checks the type, labels
 * and paints the pair and then hooks up the clicks; a click goes through SetValue, which writes
 * the setting and repaints. RefreshUI repaints from the setting and writes nothing.
 */
#include "options/screen/toggle_option.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "options/model/setting_option_base.h"
#include "options/screen/option_title.h"

namespace NewUIManager::OptionsManager {

void ToggleOption::Reflect(engine::TypeBuilder<ToggleOption>& t) {
  t.Base<BaseSettingOptionPrefab>();
  t.Field("enableStateText", &ToggleOption::enableStateText);
  t.Field("enableState", &ToggleOption::enableState);
  t.Field("disableStateText", &ToggleOption::disableStateText);
  t.Field("disableState", &ToggleOption::disableState);
  t.Field("optionTitle", &ToggleOption::optionTitle);
}

void ToggleOption::Initialize(SettingOptionBase* setting) {
  BaseSettingOptionPrefab::Initialize(setting);
  option = setting;
  if (setting == nullptr) return;
  // Comes before the type check, so a setting of the wrong type still gets its title.
  FollowTitle(*setting, *this, optionTitle.get());
  const std::optional<bool> value = setting->GetValue().As<bool>();
  if (!value) {
    engine::LogError("ToggleOption '" + setting->Key() + "' precisa ser do tipo bool.");
    return;
  }
  if (enableState) enableState->SetLabel(enableStateText);
  if (disableState) disableState->SetLabel(disableStateText);
  UpdateStateUI(*value);
  // Each button asks for a fixed value instead of flipping the current one, so pressing the lit
  // button requests what is already held.
  if (enableState && enableState->toggleStateButton) {
    enableState->toggleStateButton->onClick.AddListener(*this, [this] { SetValue(true); });
  }
  if (disableState && disableState->toggleStateButton) {
    disableState->toggleStateButton->onClick.AddListener(*this, [this] { SetValue(false); });
  }
}

void ToggleOption::SetValue(bool state) {
  SettingOptionBase* setting = option.get();
  if (setting == nullptr) return;
  // The optional equals `state` only when it holds that same bool, so a repeated press ends here
  // without another apply and save.
  if (setting->GetValue().As<bool>() == state) return;
  setting->SetValue(SettingValue::Of(state));
  UpdateStateUI(state);
}

void ToggleOption::UpdateStateUI(bool state) {
  if (enableState) enableState->SetState(state);
  if (disableState) disableState->SetState(!state);
}

void ToggleOption::RefreshUI() {
  if (SettingOptionBase* setting = option.get()) {
    // A setting that yields no bool leaves the buttons as they were last painted.
    if (const std::optional<bool> value = setting->GetValue().As<bool>()) UpdateStateUI(*value);
  }
}

void ToggleOption::OnDestroy() {
  for (ToggleOptionReference* state : {enableState.get(), disableState.get()}) {
    // Clears the button's whole click list, including listeners added elsewhere, so no click can
    // reach the lambdas that captured this widget.
    if (state != nullptr && state->toggleStateButton) state->toggleStateButton->onClick.RemoveAllListeners();
  }
}

}  // namespace NewUIManager::OptionsManager
