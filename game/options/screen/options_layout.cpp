/*
 * Builds the pages of the options screen from authored lists. TabOptions::BuildAndInitialize makes
 * the tab button and the page, then lets each group add its header, widgets and restore button
 * under that page in list order. The manager supplies the templates and parents, and a missing
 * template just leaves its part out. The tab keeps references to the button and page it made, and
 * ShowTabContent and HideTabContent switch that page on and off, doing nothing before it exists.
 */
#include "options/screen/options_layout.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "options/screen/options_menu_manager.h"

namespace NewUIManager::OptionsManager {

void OptionSetup::Reflect(engine::TypeBuilder<OptionSetup>& t) {
  t.Field("spawnOptionType", &OptionSetup::spawnOptionType);
  t.Field("OptionScript", &OptionSetup::OptionScript);
  t.Field("Other", &OptionSetup::Other);
}

void OptionsGroup::Reflect(engine::TypeBuilder<OptionsGroup>& t) {
  t.Field("groupHeaderKey", &OptionsGroup::groupHeaderKey);
  t.Field("showRestoreDefaults", &OptionsGroup::showRestoreDefaults);
  t.Field("optionsSetupList", &OptionsGroup::optionsSetupList);
}

void TabOptions::Reflect(engine::TypeBuilder<TabOptions>& t) {
  t.Field("titleKey", &TabOptions::titleKey);
  t.Field("optionsGroupList", &TabOptions::optionsGroupList);
}

namespace {

bool ShownOnThisPlatform(const SettingOptionBase& setting) {
  switch (setting.ShowInPlatforms()) {
    case EShowOptionType::PcOnly: return !engine::Application::isMobilePlatform();
    case EShowOptionType::MobileOnly: return engine::Application::isMobilePlatform();
    // Values other than PcOnly and MobileOnly are shown on both kinds of platform.
    default: return true;
  }
}

// The widget template for a setting's kind, or null for Custom.
BaseSettingOptionPrefab* TemplateFor(const OptionsMenuManager& manager, EOptionType kind) {
  switch (kind) {
    case EOptionType::Toggle: return manager.toggleOptionPrefab.get();
    case EOptionType::Dropdown: return manager.dropdownOptionPrefab.get();
    case EOptionType::Slider: return manager.sliderOptionPrefab.get();
    case EOptionType::Custom: break;
  }
  return nullptr;
}

}  // namespace

void OptionsGroup::SetupHeaderAndInstantiateOptions(OptionsMenuManager& manager, engine::Transform& root) {
  // Without a header template the group gets no title, but its entries are still built.
  if (const engine::GameObject* header = manager.tabHeaderTmp.get()) {
    engine::GameObject& copy = engine::Instantiate(*header, &root);
    // The label is also searched for on inactive children; if there is none, the listener below
    // has nothing to write to.
    headerTmp = copy.GetComponentInChildren<engine::ui::Label>(true);
    const engine::Ref<engine::ui::Label> label = headerTmp;
    // Subscribing delivers the current text at once.
    (void)groupHeaderKey.AddStringChangedListener(manager, [label](const std::string& text) {
      if (engine::ui::Label* l = label.get()) l->set_text(text);
    });
  }
  for (const OptionSetup& entry : optionsSetupList) {
    if (entry.spawnOptionType == SpawnOptionTypeUI::Other) {
      if (const engine::GameObject* other = entry.Other.get()) engine::Instantiate(*other, &root);
      continue;
    }
    SettingOptionBase* setting = entry.OptionScript.get();
    // An empty entry or one for the other platform gets no widget, yet ForEachSetting does not ask
    // about the platform, so RestoreDefaults still reaches the latter.
    if (setting == nullptr || !ShownOnThisPlatform(*setting)) continue;
    BaseSettingOptionPrefab* prefab = TemplateFor(manager, setting->OptionType());
    if (prefab == nullptr) continue;
    // The copy is made through the base type, and the virtual Initialize then runs the binding of
    // the actual widget, such as DropdownOption's.
    engine::Instantiate(*prefab, &root).Initialize(setting);
  }
  if (showRestoreDefaults && manager.restoreDefaultsButton) {
    ButtonSettingsUI& button = engine::Instantiate(*manager.restoreDefaultsButton, &root);
    // The button's action keeps a pointer to this group, so the list holding the group must not be
    // resized or reordered while the button can still be clicked.
    button.SetupButton([this] { RestoreDefaults(); });
  }
}

void OptionsGroup::RestoreDefaults() {
  ForEachSetting([](SettingOptionBase& setting) {
    engine::Log("Restaurado: " + setting.gameObject().name());
    setting.RestoreDefault();
  });
}

void TabOptions::BuildAndInitialize(OptionsMenuManager& manager, int index) {
  if (const ::OptionsManager::TabReferences* prefab = manager.tabSetupPrefab.get()) {
    ::OptionsManager::TabReferences& button = engine::Instantiate(*prefab, manager.tabsRoot.get());
    instancedTabSetup = &button;
    const engine::Ref<::OptionsManager::TabReferences> tab(&button);
    (void)titleKey.AddStringChangedListener(manager, [tab](const std::string& text) {
      if (auto* t = tab.get()) t->SetLabel(text);
    });
    // The button starts in the unselected state, matching the page, which is hidden at the end of
    // this method.
    button.SetState(false);
    if (button.tabButton) {
      const engine::Ref<OptionsMenuManager> screen(&manager);
      // The click carries the index it was built with, so the order of the tabs must stay the same
      // afterwards. The screen is held as a reference and tested at the click.
      button.tabButton->onClick.AddListener(manager, [screen, index] {
        if (OptionsMenuManager* s = screen.get()) s->ShowTab(index);
      });
    }
  }
  if (const engine::GameObject* page = manager.tabContentRoot.get()) {
    engine::GameObject& copy = engine::Instantiate(*page, manager.tabsContent.get());
    // Kept so that ShowTabContent and HideTabContent can find the page later; with no page
    // template it stays as it was and the groups are not built.
    instancedRootForTabContent = &copy.transform();
    OptionsMenuManager::CleanRoots(&copy.transform());
    for (OptionsGroup& group : optionsGroupList) group.SetupHeaderAndInstantiateOptions(manager, copy.transform());
  }
  HideTabContent();
}

void TabOptions::ShowTabContent() {
  if (engine::Transform* page = instancedRootForTabContent.get()) page->gameObject().SetActive(true);
}

void TabOptions::HideTabContent() {
  if (engine::Transform* page = instancedRootForTabContent.get()) page->gameObject().SetActive(false);
}

}  // namespace NewUIManager::OptionsManager
