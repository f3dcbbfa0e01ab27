#pragma once
// GmSelectionManagerUI: the main menu's game-mode carousel, one card per entry of the screen
// manager's card list. The card in the centre (or clicked) that is not a placeholder selects its
// mode in the game manager at once; the to-game-mode button then opens that mode's own start
// screen, which the mode's UI manager names. A placeholder card hides the button.
#include "core/manager/game_mode_enums.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/label.h"
#include "ui/main_menu/game_mode_data.h"
#include "ui/selectable/base_element_selectable.h"

namespace NewUIManager {

class ButtonSettingsUI;

class GmSelectionManagerUI : public BaseElementSelectable<GameModeData, GameModeSelectableElementUI> {
 public:
  // --- authoring data
  engine::Ref<engine::ui::Label> indexTmp;
  engine::Ref<engine::ui::Label> titleTmp;
  engine::Ref<engine::ui::Label> descriptionTmp;
  engine::Ref<ButtonSettingsUI> toGameModeButton;

  // The selected card's mode, None when nothing is selected.
  GameManager::EGameMode SelectedGameModeEnum() const;

  // Makes the cards and binds the to-game-mode button.
  void Initialize(SelectableDataManager<GameModeData>* getDataManager, UIManagerNew* getUIManager) override;
  void OnElementSelected(GameModeData& selectedData, int index) override;
  // Opens the selected mode's start screen (nothing for a placeholder).
  void ToGameMode();

  // The cards are rebound and the current one selected again whenever the screen shows.
  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<GmSelectionManagerUI>& t);
};

}  // namespace NewUIManager
