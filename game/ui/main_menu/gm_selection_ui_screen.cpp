/*
 * On set-up, hands the carousel the screen manager's card list together with the manager itself,
 * which the carousel needs to set modes and open screens.
 */
#include "ui/main_menu/gm_selection_ui_screen.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "ui/core/ui_manager_new.h"
#include "ui/main_menu/gm_selection_manager_ui.h"
#include "ui/widgets/button_binding.h"

namespace NewUIManager {

void GmSelectionUIScreen::AwakeSetup() {
  GmSelectionManagerUI* carousel = selectionManagerUI.get();
  UIManagerNew* manager = UIManager();
  // One message covers both causes, an unset carousel or no screen manager. The back button is
  // bound either way, so the screen can still be left.
  if (carousel == nullptr || manager == nullptr) {
    engine::LogError("selectionManagerUI não referenciado em " + gameObject().name(), this);
  } else {
    carousel->Initialize(&manager->GetGameModeDataManager(), manager);
  }
  BindButton(backButton, *this, &GmSelectionUIScreen::GoBack);
}

void GmSelectionUIScreen::Reflect(engine::TypeBuilder<GmSelectionUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("backButton", &GmSelectionUIScreen::backButton);
  t.Field("selectionManagerUI", &GmSelectionUIScreen::selectionManagerUI);
}

}  // namespace NewUIManager
