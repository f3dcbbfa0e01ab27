#pragma once
// SettingOptionBase: one user-adjustable setting as a component: its key in the options file,
// its title, the widget the options screen makes for it and on which platforms, and the widget
// bound to it now. The value, its type and what applying it does belong to SettingOption<T> and
// the concrete settings. A setting loads its stored value when it is created; it reaches the
// engine only once its start hook has given it an apply callback.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "options/model/i_setting_option.h"
#include "options/screen/base_setting_option_prefab.h"

namespace NewUIManager::OptionsManager {

class SettingOptionBase : public engine::Behaviour, public ISettingOption {
 public:
  // --- authoring data
  std::string key;
  engine::localization::LocalizedString labelKey;
  EOptionType type = EOptionType::Custom;
  EShowOptionType showInPlatforms = EShowOptionType::AllPlatforms;

  EOptionType OptionType() const override { return type; }
  const std::string& Key() const override { return key; }
  engine::localization::LocalizedString& LabelKey() override { return labelKey; }
  EShowOptionType ShowInPlatforms() const { return showInPlatforms; }
  // The widget bound to this setting, or null; the widget sets it when it binds itself.
  BaseSettingOptionPrefab* InstancedPrefab() const { return instancedPrefab.get(); }
  void SetInstancedPrefab(BaseSettingOptionPrefab* prefab);

  // The default value again: applied, saved, and shown by the bound widget.
  virtual void RestoreDefault() = 0;

  // Creation: the stored value (or the default) is read; nothing reaches the engine yet.
  void Awake() override { Load(); }

  static void Reflect(engine::TypeBuilder<SettingOptionBase>& t);

 protected:
  engine::Ref<BaseSettingOptionPrefab> instancedPrefab;
};

}  // namespace NewUIManager::OptionsManager
