#pragma once
// BaseSettingOptionPrefab: the widget of one setting on the options screen. Binding stores the
// widget as the setting's bound widget; RefreshUI shows the setting's current value again.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

namespace NewUIManager::OptionsManager {

class SettingOptionBase;

class BaseSettingOptionPrefab : public engine::Behaviour {
 public:
  // Binds the widget to `setting` (the setting's bound widget becomes this one).
  virtual void Initialize(SettingOptionBase* setting);
  // Shows or hides the widget's own object.
  virtual void ShowState(bool show);
  virtual void RefreshUI() = 0;

  static void Reflect(engine::TypeBuilder<BaseSettingOptionPrefab>& t);
};

}  // namespace NewUIManager::OptionsManager
