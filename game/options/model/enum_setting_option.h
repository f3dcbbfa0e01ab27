#pragma once
// EnumSettingOption<E>: what every setting over an enumeration shares: the label of each member,
// built from the setting's authored list of label records, and the selector's lookup of a
// member's label. Settings whose members stand for a number (a scale, a distance...) build their
// value table beside the labels in the same step.
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/localization/localized_string.h"
#include "options/model/i_setting_option.h"
#include "options/model/setting_option.h"

namespace NewUIManager::OptionsManager {

template <class E>
class EnumSettingOption : public SettingOption<E>, public IEnumDropdownMapping {
 public:
  engine::localization::LocalizedString GetLocalizedLabel(const SettingValue& value) override {
    if (!tablesBuilt_) BuildDictionaries();
    if (const std::optional<E> member = value.template As<E>()) {
      if (auto it = _labels.find(*member); it != _labels.end()) return it->second;
    }
    return {};
  }

 protected:
  // Fills the tables from the authored list (BuildTables does the work).
  virtual void BuildDictionaries() = 0;

  // New tables from `records`: label table[preset] = labelText and, when `number` is given, value
  // table[preset] = that member of the record; a later record of a preset replaces an earlier one.
  // `missingFormat` (with {0} for the member's name), when given, is the warning for each member
  // of E left without a label.
  template <class Record, class V = int, class N = int>
  void BuildTables(const std::vector<Record>& records, const char* missingFormat, std::map<E, V>* values = nullptr,
                   N Record::*number = nullptr) {
    _labels.clear();
    if (values != nullptr) values->clear();
    for (const Record& r : records) {
      _labels[r.preset] = r.labelText;
      if (values != nullptr && number != nullptr) (*values)[r.preset] = static_cast<V>(r.*number);
    }
    tablesBuilt_ = true;
    if (missingFormat == nullptr) return;
    if (const engine::EnumInfo* info = engine::GetEnumInfo<E>()) {
      for (const engine::EnumMember& m : info->members) {
        if (_labels.find(static_cast<E>(m.value)) == _labels.end()) {
          engine::LogWarning(engine::Format(missingFormat, m.name), this);
        }
      }
    }
  }

  std::map<E, engine::localization::LocalizedString> _labels;
  bool tablesBuilt_ = false;
};

}  // namespace NewUIManager::OptionsManager
