#pragma once
// What the options screen is built from: its tabs, each an ordered list of groups, each an
// ordered list of entries; an entry is a setting (which gets the widget of its kind) or a scene
// object copied into the page as it is.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/ui/label.h"
#include "options/model/setting_option_base.h"
#include "options/screen/tab_references.h"

namespace NewUIManager::OptionsManager {

class OptionsMenuManager;

enum class SpawnOptionTypeUI { Option = 0, Other = 1 };

struct OptionSetup {
  SpawnOptionTypeUI spawnOptionType = SpawnOptionTypeUI::Option;
  engine::Ref<SettingOptionBase> OptionScript;  // for Option
  engine::Ref<engine::GameObject> Other;        // for Other

  static void Reflect(engine::TypeBuilder<OptionSetup>& t);
};

struct OptionsGroup {
  engine::localization::LocalizedString groupHeaderKey;
  bool showRestoreDefaults = true;
  // The header made for the group when the screen is built.
  engine::Ref<engine::ui::Label> headerTmp;
  std::vector<OptionSetup> optionsSetupList;

  // The header, one widget per setting of this platform (or a copy of the other object), then
  // the restore-defaults button, under the page `root`.
  void SetupHeaderAndInstantiateOptions(OptionsMenuManager& manager, engine::Transform& root);
  // Every setting of the group back to its default, in list order, widgetless ones included.
  void RestoreDefaults();
  // Calls `visit` with every setting entry.
  template <class F>
  void ForEachSetting(F&& visit) const {
    for (const OptionSetup& entry : optionsSetupList) {
      if (entry.spawnOptionType != SpawnOptionTypeUI::Option) continue;
      if (SettingOptionBase* setting = entry.OptionScript.get()) visit(*setting);
    }
  }

  static void Reflect(engine::TypeBuilder<OptionsGroup>& t);
};

struct TabOptions {
  engine::localization::LocalizedString titleKey;
  // The page and the tab button made for the tab when the screen is built.
  engine::Ref<engine::Transform> instancedRootForTabContent;
  engine::Ref<::OptionsManager::TabReferences> instancedTabSetup;
  std::vector<OptionsGroup> optionsGroupList;

  // The tab's button and page, with every group's widgets; the page ends hidden. `index` is the
  // tab's place in the screen's list, which its button shows.
  void BuildAndInitialize(OptionsMenuManager& manager, int index);
  void ShowTabContent();
  void HideTabContent();

  static void Reflect(engine::TypeBuilder<TabOptions>& t);
};

}  // namespace NewUIManager::OptionsManager
