/*
 * Steps an enumeration setting through its members with two buttons and shows the label of the
 * current one. Initialize fills enumValues and labels as parallel lists, and currentIndex points
 * into both. A click goes through OnNext or OnPrevious to ApplyIndex, which writes the setting and
 * redraws; RefreshUI goes the other way and takes the index from the setting.
 */
#include "options/screen/dropdown_option.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "options/model/i_setting_option.h"
#include "options/model/setting_option_base.h"
#include "options/screen/option_title.h"

namespace NewUIManager::OptionsManager {

void DropdownOption::Reflect(engine::TypeBuilder<DropdownOption>& t) {
  t.Base<BaseSettingOptionPrefab>();
  t.Field("optionTitle", &DropdownOption::optionTitle);
  t.Field("selectedOptionText", &DropdownOption::selectedOptionText);
  t.Field("nextOption", &DropdownOption::nextOption);
  t.Field("previousOption", &DropdownOption::previousOption);
  t.Operation("OnNext", &DropdownOption::OnNext);
  t.Operation("OnPrevious", &DropdownOption::OnPrevious);
}

void DropdownOption::Initialize(SettingOptionBase* setting) {
  BaseSettingOptionPrefab::Initialize(setting);
  option = setting;
  if (setting == nullptr) return;
  FollowTitle(*setting, *this, optionTitle.get());
  const SettingValue current = setting->GetValue();
  // On a widget not bound before, enumValues is still empty at this point, which makes OnNext,
  // OnPrevious and RefreshUI return without effect.
  if (!current.IsEnum()) {
    engine::LogError("Option '" + setting->Key() + "' não é um DropButton!", setting);
    return;
  }
  enumValues = current.EnumMembers();
  // Sized before the subscriptions below, because a listener can receive its text at once and
  // writes straight into its slot.
  labels.assign(enumValues.size(), std::string());
  localizedLabels.clear();
  if (auto* mapping = dynamic_cast<IEnumDropdownMapping*>(setting)) {
    localizedLabels.reserve(enumValues.size());
    for (const SettingValue& member : enumValues) localizedLabels.push_back(mapping->GetLocalizedLabel(member));
    // Subscribing waits until the list is complete, so no string moves in memory after it has a
    // listener.
    for (size_t i = 0; i < localizedLabels.size(); ++i) {
      (void)localizedLabels[i].AddStringChangedListener(*this, [this, i](const std::string& text) {
        labels[i] = text;
        // Only the label on display needs a redraw; the other texts wait in their slots until
        // their index is chosen.
        if (static_cast<size_t>(currentIndex) == i) UpdateTitle();
      });
    }
  } else {
    for (size_t i = 0; i < enumValues.size(); ++i) labels[i] = enumValues[i].ToString();
  }
  currentIndex = IndexOfCurrentValue();
  UpdateTitle();
  if (nextOption) nextOption->onClick.AddListener(*this, [this] { OnNext(); });
  if (previousOption) previousOption->onClick.AddListener(*this, [this] { OnPrevious(); });
}

int DropdownOption::IndexOfCurrentValue() const {
  const SettingOptionBase* setting = option.get();
  if (setting == nullptr) return 0;
  const SettingValue current = setting->GetValue();
  for (size_t i = 0; i < enumValues.size(); ++i) {
    if (enumValues[i] == current) return static_cast<int>(i);
  }
  return 0;
}

void DropdownOption::OnNext() {
  const int count = static_cast<int>(enumValues.size());
  // With three members, index 2 steps to 3 % 3 = 0.
  if (count > 0) ApplyIndex((currentIndex + 1) % count);
}

void DropdownOption::OnPrevious() {
  const int count = static_cast<int>(enumValues.size());
  // Adding count first keeps the left side from going negative: with three members, index 0 gives
  // 2 % 3 = 2, whereas -1 % 3 would be -1 in C++.
  if (count > 0) ApplyIndex((currentIndex + count - 1) % count);
}

void DropdownOption::ApplyIndex(int index) {
  if (index < 0 || index >= static_cast<int>(enumValues.size())) return;
  currentIndex = index;
  // If the setting is gone, the index and the shown label still move but no value is written.
  if (SettingOptionBase* setting = option.get()) setting->SetValue(enumValues[static_cast<size_t>(index)]);
  UpdateTitle();
}

void DropdownOption::UpdateTitle() {
  engine::ui::Label* shown = selectedOptionText.get();
  if (shown == nullptr || currentIndex < 0 || currentIndex >= static_cast<int>(labels.size())) return;
  shown->set_text(labels[static_cast<size_t>(currentIndex)]);
}

void DropdownOption::RefreshUI() {
  if (!option || enumValues.empty()) return;
  currentIndex = IndexOfCurrentValue();
  UpdateTitle();
}

void DropdownOption::OnDestroy() {
  // The click listeners capture this widget, so they are removed when it is destroyed.
  if (nextOption) nextOption->onClick.RemoveAllListeners();
  if (previousOption) previousOption->onClick.RemoveAllListeners();
}

}  // namespace NewUIManager::OptionsManager
