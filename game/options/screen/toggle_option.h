#pragma once
// ToggleOption: the on/off widget of a bool setting: two state buttons, the current one lit.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/label.h"
#include "options/screen/base_setting_option_prefab.h"
#include "options/screen/toggle_option_reference.h"

namespace NewUIManager::OptionsManager {

class ToggleOption : public BaseSettingOptionPrefab {
 public:
  // --- authoring data
  std::string enableStateText = "Ativado";
  engine::Ref<ToggleOptionReference> enableState;
  std::string disableStateText = "Desativado";
  engine::Ref<ToggleOptionReference> disableState;
  engine::Ref<engine::ui::Label> optionTitle;

  engine::Ref<SettingOptionBase> option;

  // A setting whose value is not a bool is logged and the widget stays unbound to any input.
  void Initialize(SettingOptionBase* setting) override;
  void RefreshUI() override;
  // Sets the setting to `state` (applied and saved) unless it already holds it.
  void SetValue(bool state);
  void UpdateStateUI(bool state);

  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ToggleOption>& t);
};

}  // namespace NewUIManager::OptionsManager
