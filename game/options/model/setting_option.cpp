/*
 * Moves a setting's value between memory, the options file and the apply callback. A new value,
 * typed or not, goes through Set, which stores, applies and writes it in that order; Load goes the
 * other way, from the file to the callback. Set and Write hand back a status, and the public
 * methods turn a failure into a log line, so code that changes a setting gets no result to test.
 */
#include "options/model/setting_option.h"

#include <cmath>
#include <type_traits>

#include "core/save/save_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "options/graphics/graphics_enums.h"
#include "options/model/options_file.h"
#include "options/screen/base_setting_option_prefab.h"

namespace NewUIManager::OptionsManager {

using GameManager::SaveManager::SaveManager;

template <class T>
std::string SettingOption<T>::TypeName() {
  if constexpr (std::is_same_v<T, bool>) {
    return "Boolean";
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return "Int32";
  } else if constexpr (std::is_same_v<T, float>) {
    return "Single";
  } else {
    // An enumeration with no registered information still gets a usable name in messages, the
    // plain word "Enum".
    const engine::EnumInfo* info = engine::GetEnumInfo<T>();
    return info != nullptr ? info->typeName : "Enum";
  }
}

template <class T>
void SettingOption<T>::LogFailure(const std::string& message) const {
  engine::LogError("[SettingOption<" + TypeName() + ">] Erro ao definir valor: " + message, this);
}

template <class T>
engine::Status SettingOption<T>::Set(T value) {
  if constexpr (std::is_same_v<T, float>) {
    // Checked before typedValue is touched, so after a refusal the old value is intact and neither
    // the callback nor the file sees the new one.
    if (!std::isfinite(value)) {
      return engine::Status::Fail("o valor " + engine::ShortestText(value) + " não é um número finito");
    }
  }
  typedValue = value;
  // The callback runs before the write and gets the new value even if Write then fails; the
  // returned status speaks for the write alone.
  Apply();
  return Write();
}

template <class T>
void SettingOption<T>::SetTypedValue(T value) {
  if (engine::Status set = Set(value); !set) LogFailure(set.message());
}

template <class T>
void SettingOption<T>::SetValue(const SettingValue& value) {
  engine::Status set = engine::Status::Ok();
  if constexpr (std::is_same_v<T, float>) {
    const engine::Result<float> converted = value.ToFloat();
    set = converted ? Set(converted.value()) : engine::Status::Fail(converted.message());
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    // A float is rounded on the way in, so 2.5 sets 2 and 3.5 sets 4, while the text "2.5" fails
    // and the setting keeps its value.
    const engine::Result<std::int32_t> converted = value.ToInt();
    set = converted ? Set(converted.value()) : engine::Status::Fail(converted.message());
  } else {
    // Bools and enumerations take no conversion: the int 1 given to a bool setting yields nothing
    // here and returns before Set.
    const std::optional<T> typed = value.template As<T>();
    if (!typed) {
      engine::LogError("[SettingOption<" + TypeName() + ">] Não foi possível converter o valor para o tipo esperado.", this);
      return;
    }
    set = Set(*typed);
  }
  if (!set) LogFailure(set.message());
}

template <class T>
void SettingOption<T>::Load() {
  engine::save::Result<T> stored = SaveManager::Load<T>(key, defaultValue, kOptionsFile);
  std::string fault;
  // An unreadable entry and a stored NaN or infinity both become text in `fault`, so one branch
  // below deals with either.
  if (!stored) {
    fault = stored.message();
  } else if constexpr (std::is_same_v<T, float>) {
    if (!std::isfinite(stored.value())) fault = "o valor não é um número finito";
  }
  if (fault.empty()) {
    typedValue = stored.value();
  } else {
    engine::LogWarning("[SettingOption<" + TypeName() + ">] Valor de '" + key + "' ilegível em " + kOptionsFile + ": " +
                           fault + ". Usando o valor padrão.",
                       this);
    // Only memory gets the default; the unreadable entry stays in the file until the setting is
    // next written.
    typedValue = defaultValue;
  }
  Apply();
}

template <class T>
engine::Status SettingOption<T>::Write() {
  return SaveManager::Save<T>(key, typedValue, kOptionsFile);
}

template <class T>
void SettingOption<T>::Save() {
  if (engine::Status written = Write(); !written) {
    engine::LogError("[SettingOption<" + TypeName() + ">] Erro ao salvar '" + key + "': " + written.message(), this);
  }
}

template <class T>
void SettingOption<T>::Apply() {
  // Calling an empty std::function throws, so the test lets Load run at creation, before Init has
  // supplied a callback.
  if (onApply) onApply(typedValue);
}

template <class T>
void SettingOption<T>::RestoreDefault() {
  typedValue = defaultValue;
  Apply();
  Save();
  // Refreshed last, so the widget reads the value already in force; without a bound widget the
  // default is still applied and saved.
  if (BaseSettingOptionPrefab* widget = instancedPrefab.get()) widget->RefreshUI();
}

template <class T>
void SettingOption<T>::Init(ApplyCallback callback) {
  // Applied at once because the value loaded at creation had no callback to go to.
  onApply = std::move(callback);
  Apply();
}

template <class T>
void SettingOption<T>::Reflect(engine::TypeBuilder<SettingOption<T>>& t) {
  t.template Base<SettingOptionBase>();
  t.Field("defaultValue", &SettingOption<T>::defaultValue);
}

// The template's bodies are in this source file, so each value type needs its line here; a setting
// over another enumeration would not link without one.
template class SettingOption<bool>;
template class SettingOption<std::int32_t>;
template class SettingOption<float>;
template class SettingOption<ColorblindPreset>;
template class SettingOption<InterfaceScalePreset>;
template class SettingOption<RenderScalePreset>;
template class SettingOption<ShadowDistancePreset>;
template class SettingOption<ShadowQualityPreset>;
template class SettingOption<VSyncOptionPreset>;
template class SettingOption<WindowMode>;

}  // namespace NewUIManager::OptionsManager
