/*
 * Selecting a card updates the texts and, unless it is a placeholder, sets the mode in the game
 * manager straight away. Pressing the button is a separate, later step that only opens the mode's
 * start screen, so the mode is already set by then. Both steps reach the rest of the game through
 * `uiManager`.
 */
#include "ui/main_menu/gm_selection_manager_ui.h"

#include <string>

#include "core/manager/modular_game_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/type_registry.h"
#include "ui/core/base_single_scene_game_mode_ui_manager.h"
#include "ui/core/ui_manager_new.h"
#include "ui/widgets/button_binding.h"

namespace NewUIManager {

namespace {
void SetText(engine::ui::Label* label, std::string text) {
  if (label != nullptr) label->set_text(std::move(text));
}
}  // namespace

GameManager::EGameMode GmSelectionManagerUI::SelectedGameModeEnum() const {
  const GameModeData* selected = GetSelectedData();
  // This is the card's own mode, even for a placeholder, so it can differ from the mode held by
  // the game manager.
  return selected != nullptr ? selected->gameMode : GameManager::EGameMode::None;
}

void GmSelectionManagerUI::Initialize(SelectableDataManager<GameModeData>* getDataManager, UIManagerNew* getUIManager) {
  BaseElementSelectable::Initialize(getDataManager, getUIManager);
  BindButton(toGameModeButton, *this, &GmSelectionManagerUI::ToGameMode);
}

void GmSelectionManagerUI::OnElementSelected(GameModeData& selectedData, int index) {
  // The index counts from zero and the label from one: index 0 shows "1".
  SetText(indexTmp.get(), std::to_string(index + 1));
  SetText(titleTmp.get(), selectedData.Title());
  SetText(descriptionTmp.get(), selectedData.Description());
  ButtonSettingsUI* button = toGameModeButton.get();
  // Leaving here keeps the game manager on the mode chosen before, while the texts above already
  // describe the placeholder.
  if (selectedData.placeHolder) {
    if (button != nullptr) button->gameObject().SetActive(false);
    return;
  }
  // Needed after a placeholder, which leaves the button hidden.
  if (button != nullptr) button->gameObject().SetActive(true);
  UIManagerNew* manager = uiManager.get();
  GameManager::ModularGameManager* game = manager != nullptr ? manager->GameManager() : nullptr;
  if (game == nullptr) {
    engine::LogError("gameManager não referenciado no UIManagerNew", this);
    return;
  }
  game->SetGameModeEnum(selectedData.gameMode);
  engine::Log(engine::Format("GameModeEnum selecionado: {0}", game->GetGameModeEnum()));
}

void GmSelectionManagerUI::ToGameMode() {
  const GameModeSelectableElementUI* view = GetSelectedElement();
  // Checked again although a placeholder hides the button, since ToGameMode is also registered as
  // an operation below.
  if (view == nullptr || view->PlaceHolder()) return;
  UIManagerNew* manager = uiManager.get();
  // The placeholder test reads the view's copy, but the card opened is the one the screen manager
  // reports as selected.
  GameModeData* card = manager != nullptr ? manager->GetSelectedGameModeData() : nullptr;
  if (card == nullptr) {
    engine::LogError("A DATA DO GAMEMODE DATA é nulo", this);
    return;
  }
  BaseSingleSceneGameModeUIManager* modeUI = card->GetGameModeManagerUI();
  // GetGameModeManagerUI has already logged the missing manager.
  if (modeUI == nullptr) return;
  manager->ShowScreen(modeUI->GetStartScreenUI());
}

void GmSelectionManagerUI::OnEnable() { RefreshElements(); }

void GmSelectionManagerUI::Reflect(engine::TypeBuilder<GmSelectionManagerUI>& t) {
  t.Base<BaseElementSelectable<GameModeData, GameModeSelectableElementUI>>();
  t.Field("indexTmp", &GmSelectionManagerUI::indexTmp);
  t.Field("titleTmp", &GmSelectionManagerUI::titleTmp);
  t.Field("descriptionTmp", &GmSelectionManagerUI::descriptionTmp);
  t.Field("toGameModeButton", &GmSelectionManagerUI::toGameModeButton);
  t.Operation("ToGameMode", &GmSelectionManagerUI::ToGameMode);
}

}  // namespace NewUIManager
