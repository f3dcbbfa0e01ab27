#pragma once
// SettingOption<T>: a setting over a bool, a 32-bit int, a float or an enumeration, with its
// default and current value and an apply callback. Setting the value applies it and then writes
// it to the options file at once (no pending state, no confirm step); loading reads the stored
// value, or the default when the file has no entry, and applies it without writing.
//
// Faults: an entry that cannot be read as T, or a float that is not finite, loads the default
// with a warning; a write that fails is logged and the value stays in force in memory; a value
// given as another type than the setting's is refused (logged) and changes nothing, as is a
// float that is not finite.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/type_builder_fwd.h"
#include "options/model/setting_option_base.h"

namespace NewUIManager::OptionsManager {

template <class T>
class SettingOption : public SettingOptionBase {
 public:
  using ApplyCallback = std::function<void(T)>;

  // --- authoring data
  T defaultValue{};

  T TypedValue() const { return typedValue; }
  // The value, applied and then saved.
  void SetTypedValue(T value);
  // Gives the setting its apply callback and applies the current value with it.
  void Init(ApplyCallback callback);
  void SetDefaultValue(T value) { defaultValue = value; }
  bool HasCallback() const { return static_cast<bool>(onApply); }

  SettingValue GetValue() const override { return SettingValue::Of(typedValue); }
  void SetValue(const SettingValue& value) override;
  void Load() override;
  void Save() override;
  void Apply() override;
  void RestoreDefault() override;

  // The value type's name in messages: "Boolean", "Int32", "Single" or the enumeration's name.
  static std::string TypeName();

  static void Reflect(engine::TypeBuilder<SettingOption<T>>& t);

 protected:
  T typedValue{};
  ApplyCallback onApply;

 private:
  // Sets, applies and writes; a refused value or a failed write comes back as the failure.
  engine::Status Set(T value);
  engine::Status Write();
  void LogFailure(const std::string& message) const;
};

}  // namespace NewUIManager::OptionsManager
