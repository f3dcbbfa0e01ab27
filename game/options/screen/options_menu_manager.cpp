/*
 * Runs a list of tabs as one options screen, where loading, applying and saving all use the same
 * walk over tabs, groups and settings. AwakeSetup reads the values and StartSetup applies them
 * before it builds any widget, so the widgets start from loaded values. Each later show goes
 * through RefreshValues, which repeats the load and apply and renews the localized texts.
 */
#include "options/screen/options_menu_manager.h"

#include "engine/core/objects.h"
#include "engine/core/type_registry.h"

namespace NewUIManager::OptionsManager {

void OptionsMenuManager::Reflect(engine::TypeBuilder<OptionsMenuManager>& t) {
  t.Base<BaseUIScreen>();
  t.Field("tabs", &OptionsMenuManager::tabs);
  t.Field("dropdownOptionPrefab", &OptionsMenuManager::dropdownOptionPrefab);
  t.Field("toggleOptionPrefab", &OptionsMenuManager::toggleOptionPrefab);
  t.Field("sliderOptionPrefab", &OptionsMenuManager::sliderOptionPrefab);
  t.Field("tabSetupPrefab", &OptionsMenuManager::tabSetupPrefab);
  t.Field("tabHeaderTmp", &OptionsMenuManager::tabHeaderTmp);
  t.Field("tabContentRoot", &OptionsMenuManager::tabContentRoot);
  t.Field("closeButton", &OptionsMenuManager::closeButton);
  t.Field("restoreDefaultsButton", &OptionsMenuManager::restoreDefaultsButton);
  t.Field("tabsRoot", &OptionsMenuManager::tabsRoot);
  t.Field("tabsContent", &OptionsMenuManager::tabsContent);
  t.Operation("SaveAll", &OptionsMenuManager::SaveAll);
}

void OptionsMenuManager::AwakeSetup() { LoadAll(); }

// Both roots are emptied before the build, so children placed there beforehand do not stay beside
// the built tabs. The index given to each tab is its position in `tabs`, the numbering ShowTab
// expects.
void OptionsMenuManager::StartSetup() {
  ApplyAll();
  CleanRoots(tabsRoot.get());
  CleanRoots(tabsContent.get());
  for (size_t i = 0; i < tabs.size(); ++i) tabs[i].BuildAndInitialize(*this, static_cast<int>(i));
  if (!tabs.empty()) ShowTab(0);
  // Made after CleanRoots has run on `tabsRoot`, since the button is a child of that root and
  // would otherwise be destroyed with the rest. Without a prefab no close button is built.
  if (const ButtonSettingsUI* prefab = closeButton.get()) {
    ButtonSettingsUI& close = engine::Instantiate(*prefab, tabsRoot.get());
    close.SetupButton([this] { Hide(); });
  }
}

void OptionsMenuManager::OnScreenShow() { RefreshValues(); }

void OptionsMenuManager::RefreshValues() {
  LoadAll();
  ApplyAll();
  RefreshLocalizedTexts();
}

void OptionsMenuManager::LoadAll() {
  ForEachSetting([](SettingOptionBase& setting) { setting.Load(); });
}

void OptionsMenuManager::ApplyAll() {
  ForEachSetting([](SettingOptionBase& setting) { setting.Apply(); });
}

void OptionsMenuManager::SaveAll() {
  ForEachSetting([](SettingOptionBase& setting) { setting.Save(); });
}

void OptionsMenuManager::RefreshLocalizedTexts() {
  for (TabOptions& tab : tabs) {
    tab.titleKey.RefreshString();
    for (OptionsGroup& group : tab.optionsGroupList) group.groupHeaderKey.RefreshString();
  }
}

// Every tab is visited, so no page stays open from an earlier call: with three tabs and index 1,
// page 1 shows and pages 0 and 2 hide. An index that matches no tab hides them all and is still
// stored.
void OptionsMenuManager::ShowTab(int index) {
  for (size_t i = 0; i < tabs.size(); ++i) {
    const bool shown = static_cast<int>(i) == index;
    if (shown) {
      tabs[i].ShowTabContent();
    } else {
      tabs[i].HideTabContent();
    }
    if (auto* button = tabs[i].instancedTabSetup.get()) button->SetState(shown);
  }
  shownTab_ = index;
}

void OptionsMenuManager::CleanRoots(engine::Transform* parent) {
  if (parent == nullptr) return;
  // Held in a local list, so the walk does not depend on the parent's own list while its children
  // are destroyed.
  const std::vector<engine::Transform*> children = parent->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(&(*it)->gameObject());
}

}  // namespace NewUIManager::OptionsManager
