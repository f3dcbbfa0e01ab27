#pragma once
// DropdownOption: the previous/next selector of an enumeration setting. It steps through every
// member of the enumeration in ascending order of value, wrapping at both ends, and shows the
// member's label (the setting's localized one, or the member's name for a setting without
// labels).
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "options/model/setting_value.h"
#include "options/screen/base_setting_option_prefab.h"

namespace NewUIManager::OptionsManager {

class DropdownOption : public BaseSettingOptionPrefab {
 public:
  // --- authoring data
  engine::Ref<engine::ui::Label> optionTitle;
  engine::Ref<engine::ui::Label> selectedOptionText;
  engine::Ref<engine::ui::Button> nextOption;
  engine::Ref<engine::ui::Button> previousOption;

  engine::Ref<SettingOptionBase> option;
  std::vector<SettingValue> enumValues;
  std::vector<engine::localization::LocalizedString> localizedLabels;
  std::vector<std::string> labels;
  int currentIndex = 0;

  // A setting whose value is not an enumeration is logged and the widget stays unbound.
  void Initialize(SettingOptionBase* setting) override;
  void RefreshUI() override;
  void OnNext();
  void OnPrevious();
  // The member at `index` becomes the setting's value (applied and saved) and is shown.
  void ApplyIndex(int index);
  void UpdateTitle();

  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<DropdownOption>& t);

 private:
  // The position of the setting's value among the members, 0 when it is not one of them.
  int IndexOfCurrentValue() const;
};

}  // namespace NewUIManager::OptionsManager
