/*
 * A click goes from the option to its picker, which answers by calling ShowOutline here and
 * HideOutline on the option chosen before. The picker fills `manager` in its own set-up, so a
 * click before that does nothing. An unset outline image is skipped, and the option can still be
 * chosen.
 */
#include "ui/language/language_option_prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "ui/language/language_selection_manager.h"
#include "ui/widgets/button_settings_ui.h"

namespace NewUIManager {

ButtonSettingsUI* LanguageOptionPrefab::ThisButton() {
  if (!thisButton) thisButton = gameObject().GetComponent<ButtonSettingsUI>();
  return thisButton.get();
}

engine::ui::Sprite* LanguageOptionPrefab::Icon() const {
  // Being const, this looks the button up again on each call while `thisButton` is unset;
  // ThisButton stores what it finds.
  const ButtonSettingsUI* button = thisButton ? thisButton.get() : gameObject().GetComponent<ButtonSettingsUI>();
  return button != nullptr ? button->Icon() : nullptr;
}

void LanguageOptionPrefab::SetColor(engine::Color color) {
  if (engine::ui::Image* border = borderSelected.get()) border->set_color(color);
}

void LanguageOptionPrefab::ShowOutline() {
  if (engine::ui::Image* border = borderSelected.get()) border->set_enabled(true);
}

void LanguageOptionPrefab::HideOutline() {
  if (engine::ui::Image* border = borderSelected.get()) border->set_enabled(false);
}

void LanguageOptionPrefab::OnPointerClick(engine::ui::PointerEventData&) {
  if (LanguageSelectionManager* picker = manager.get()) picker->OnOptionClicked(this);
}

void LanguageOptionPrefab::Reflect(engine::TypeBuilder<LanguageOptionPrefab>& t) {
  t.Base<engine::Behaviour>();
  t.Field("Locale", &LanguageOptionPrefab::Locale);
  t.Field("thisButton", &LanguageOptionPrefab::thisButton);
  t.Field("borderSelected", &LanguageOptionPrefab::borderSelected);
}

}  // namespace NewUIManager
