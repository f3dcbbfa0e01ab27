/*
 * Describes a setting's authoring fields to the type registry and stores the widget bound to it;
 * the widget is left out of the registered fields because SetInstancedPrefab supplies it while the
 * screen is running.
 */
#include "options/model/setting_option_base.h"

#include "engine/core/type_registry.h"
#include "options/screen/base_setting_option_prefab.h"

namespace NewUIManager::OptionsManager {

void SettingOptionBase::SetInstancedPrefab(BaseSettingOptionPrefab* prefab) { instancedPrefab = prefab; }

void SettingOptionBase::Reflect(engine::TypeBuilder<SettingOptionBase>& t) {
  t.Base<engine::Behaviour>();
  t.Field("key", &SettingOptionBase::key);
  t.Field("labelKey", &SettingOptionBase::labelKey);
  t.Field("type", &SettingOptionBase::type);
  t.Field("showInPlatforms", &SettingOptionBase::showInPlatforms);
}

}  // namespace NewUIManager::OptionsManager
