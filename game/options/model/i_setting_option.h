#pragma once
// What the options screen and its widgets see of a setting: its kind, key, title and value
// without its static type, and the load, save and apply steps; sliders also read a range, and
// selectors over an enumeration the localized label of each member.
#include <string>

#include "engine/localization/localized_string.h"
#include "options/model/option_enums.h"
#include "options/model/setting_value.h"

namespace NewUIManager::OptionsManager {

class ISettingOption {
 public:
  virtual ~ISettingOption() = default;
  virtual EOptionType OptionType() const = 0;
  virtual const std::string& Key() const = 0;
  virtual engine::localization::LocalizedString& LabelKey() = 0;
  virtual SettingValue GetValue() const = 0;
  // Converts the value to the setting's type and sets it (applied, then saved); what cannot be
  // converted is logged and changes nothing.
  virtual void SetValue(const SettingValue& value) = 0;
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual void Apply() = 0;
};

class IRangeOption {
 public:
  virtual ~IRangeOption() = default;
  virtual float Min() const = 0;
  virtual float Max() const = 0;
  virtual bool ShowDecimals() const = 0;
};

class IEnumDropdownMapping {
 public:
  virtual ~IEnumDropdownMapping() = default;
  // The label naming `value`, or an empty localized string for a value without one.
  virtual engine::localization::LocalizedString GetLocalizedLabel(const SettingValue& value) = 0;
};

}  // namespace NewUIManager::OptionsManager
