/*
 * Supplies the common part of a setting's widget: binding hands the widget to its setting, a null
 * setting is ignored, and visibility is the active state of the widget's object.
 */
#include "options/screen/base_setting_option_prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "options/model/setting_option_base.h"

namespace NewUIManager::OptionsManager {

void BaseSettingOptionPrefab::Initialize(SettingOptionBase* setting) {
  if (setting != nullptr) setting->SetInstancedPrefab(this);
}

void BaseSettingOptionPrefab::ShowState(bool show) { gameObject().SetActive(show); }

void BaseSettingOptionPrefab::Reflect(engine::TypeBuilder<BaseSettingOptionPrefab>& t) { t.Base<engine::Behaviour>(); }

}  // namespace NewUIManager::OptionsManager
