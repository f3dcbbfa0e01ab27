/*
 * Set-up and clicks share one path: AwakeSetup works out which option to start with and hands it
 * to OnOptionClicked, which moves the outline, switches the locale, saves its code and refreshes
 * the open button. `selectedElement` links one choice to the next, since it tells which outline to
 * hide. Empty entries in the option list are skipped throughout.
 */
#include "ui/language/language_selection_manager.h"

#include <string>

#include "core/save/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/localization/localization_service.h"
#include "ui/core/layout_refresh.h"
#include "ui/language/language_option_prefab.h"
#include "ui/widgets/button_binding.h"

namespace NewUIManager {

using GameManager::SaveManager::SaveManager;

LanguageOptionPrefab* LanguageSelectionManager::SelectedElement() const { return selectedElement.get(); }

void LanguageSelectionManager::AwakeSetup() {
  BindButton(openOptionsButton, *this, &LanguageSelectionManager::Show);
  BindButton(closeButton, *this, &LanguageSelectionManager::Hide);
  // Every outline is hidden before the first choice, so only the chosen option ends up outlined.
  for (const auto& ref : languageOptionList) {
    LanguageOptionPrefab* option = ref.get();
    if (option == nullptr) continue;
    option->manager = this;
    option->HideOutline();
    option->SetColor(outlineColor);
  }

  const std::string stored = SaveManager::Load(KvqKey, std::string());
  LanguageOptionPrefab* chosen = nullptr;
  if (!stored.empty()) {
    // With options en and pt and a stored "fr", this finds nothing; the fallback below picks en,
    // and "en" is then saved over "fr".
    chosen = OptionWithCode(stored);
  } else {
    const engine::localization::Locale* device = engine::localization::CurrentLocalization().LocaleForSystemLanguage();
    if (device != nullptr) chosen = OptionWithCode(device->code());
    if (chosen == nullptr) chosen = FirstOption();
  }
  // A stored code that no option carries: the first option, whose code replaces it.
  if (chosen == nullptr) chosen = FirstOption();
  // Taking the click path also saves a choice derived from the device, so later starts read the
  // stored code instead of asking for the system language.
  if (chosen != nullptr) OnOptionClicked(chosen);
}

void LanguageSelectionManager::OnOptionClicked(LanguageOptionPrefab* clicked) {
  if (clicked == nullptr) return;
  // Hiding comes before showing: when the chosen option is clicked again, both calls reach the
  // same outline and it must end up visible.
  if (LanguageOptionPrefab* previous = selectedElement.get()) previous->HideOutline();
  clicked->ShowOutline();
  selectedElement = clicked;
  engine::localization::Locale* locale = clicked->Locale.get();
  // The outline and `selectedElement` have already moved here, while the active locale, the stored
  // code and the open button's icon stay as they were.
  if (locale == nullptr) {
    engine::LogError("Locale não referenciado em " + clicked->gameObject().name(), clicked);
    return;
  }
  engine::localization::CurrentLocalization().SetSelectedLocale(locale);
  engine::Log("Idioma selecionado: " + locale->displayName());
  SaveManager::Save(KvqKey, locale->code());
  if (ButtonSettingsUI* open = openOptionsButton.get()) open->SetIcon(clicked->Icon());
  UpdateLayoutIfPresent();
}

LanguageOptionPrefab* LanguageSelectionManager::OptionWithCode(std::string_view code) const {
  for (const auto& ref : languageOptionList) {
    LanguageOptionPrefab* option = ref.get();
    // The codes must match exactly, so "pt" does not find "pt-BR"; of two options with the same
    // code, the earlier in the list wins.
    if (option != nullptr && option->Locale && option->Locale->code() == code) return option;
  }
  return nullptr;
}

LanguageOptionPrefab* LanguageSelectionManager::FirstOption() const {
  for (const auto& ref : languageOptionList) {
    if (LanguageOptionPrefab* option = ref.get()) return option;
  }
  return nullptr;
}

void LanguageSelectionManager::Reflect(engine::TypeBuilder<LanguageSelectionManager>& t) {
  t.Base<BaseUIScreen>();
  t.Field("outlineColor", &LanguageSelectionManager::outlineColor);
  t.Field("languageOptionList", &LanguageSelectionManager::languageOptionList);
  t.Field("openOptionsButton", &LanguageSelectionManager::openOptionsButton);
  t.Field("closeButton", &LanguageSelectionManager::closeButton);
}

}  // namespace NewUIManager
