#pragma once
// OptionsMenuManager: the options screen. It is shown over whatever screen is current
// (UIManagerNew::ShowOptions) and hidden by its close button. At the screen manager's start it
// builds, from its authoring data, one tab button and one page per tab, a header per group, one
// widget per setting (by the setting's widget kind, for this platform) and a restore-defaults
// button per group. Settings have no confirm step: every change through a widget is applied and
// saved by its setting at once. Every show reads every setting from the options file again and
// applies it.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "options/screen/dropdown_option.h"
#include "options/screen/options_layout.h"
#include "options/screen/slider_option.h"
#include "options/screen/tab_references.h"
#include "options/screen/toggle_option.h"
#include "ui/core/base_ui_screen.h"
#include "ui/widgets/button_settings_ui.h"

namespace NewUIManager::OptionsManager {

class OptionsMenuManager : public BaseUIScreen {
 public:
  // --- authoring data
  std::vector<TabOptions> tabs;
  engine::Ref<DropdownOption> dropdownOptionPrefab;
  engine::Ref<ToggleOption> toggleOptionPrefab;
  engine::Ref<SliderOption> sliderOptionPrefab;
  engine::Ref<::OptionsManager::TabReferences> tabSetupPrefab;
  engine::Ref<engine::GameObject> tabHeaderTmp;
  engine::Ref<engine::GameObject> tabContentRoot;
  engine::Ref<ButtonSettingsUI> closeButton;
  engine::Ref<ButtonSettingsUI> restoreDefaultsButton;
  engine::Ref<engine::Transform> tabsRoot;
  engine::Ref<engine::Transform> tabsContent;

  void AwakeSetup() override;
  void StartSetup() override;
  void OnScreenShow() override;

  void RefreshValues();
  void LoadAll();
  void ApplyAll();
  void SaveAll();
  void RefreshLocalizedTexts();
  // That tab's page shows and its button is lit; every other tab's page hides.
  void ShowTab(int index);
  // The tab whose page shows, or -1.
  int ShownTab() const { return shownTab_; }
  // Destroys every child of `parent`, the last child first.
  static void CleanRoots(engine::Transform* parent);

  static void Reflect(engine::TypeBuilder<OptionsMenuManager>& t);

 private:
  template <class F>
  void ForEachSetting(F&& visit) {
    for (const TabOptions& tab : tabs) {
      for (const OptionsGroup& group : tab.optionsGroupList) group.ForEachSetting(visit);
    }
  }
  int shownTab_ = -1;
};

}  // namespace NewUIManager::OptionsManager
