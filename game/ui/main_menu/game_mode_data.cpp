/*
 * Binds a menu card to the view that displays it and gives access to the UI manager of the card's
 * mode. The view takes a copy of the card while it is being filled, so later changes to the card
 * reach the view only when SetupElement runs again. A null view leaves the card's current binding
 * alone.
 */
#include "ui/main_menu/game_mode_data.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "ui/core/base_single_scene_game_mode_ui_manager.h"
#include "ui/main_menu/game_mode_selectable_element_ui.h"

namespace NewUIManager {

void GameModeData::SetupElement(GameModeSelectableElementUI* view) {
  if (view == nullptr) return;
  view->Setup(*this);
  SetElement(view);
}

BaseSingleSceneGameModeUIManager* GameModeData::GetGameModeManagerUI() const {
  BaseSingleSceneGameModeUIManager* manager = gameModeManagerUI.get();
  // A card without a manager is logged on each call and still returns null, so callers must test
  // the result.
  if (manager == nullptr) engine::LogError("gameModeManagerUI == null");
  return manager;
}

void GameModeData::Reflect(engine::TypeBuilder<GameModeData>& t) {
  t.Base<BaseSelectableData<GameModeSelectableElementUI>>();
  t.Field("banner", &GameModeData::banner);
  t.Field("comingSoon", &GameModeData::comingSoon);
  t.Field("comingSoonTitle", &GameModeData::comingSoonTitle);
  t.Field("comingSoonMonth", &GameModeData::comingSoonMonth);
  t.Field("comingSoonYear", &GameModeData::comingSoonYear);
  t.Field("betaMode", &GameModeData::betaMode);
  t.Field("betaModeTittle", &GameModeData::betaModeTittle);
  t.Field("newMode", &GameModeData::newMode);
  t.Field("newModeTittle", &GameModeData::newModeTittle);
  t.Field("placeHolder", &GameModeData::placeHolder);
  t.Field("titleString", &GameModeData::titleString);
  t.Field("descriptionString", &GameModeData::descriptionString);
  t.Field("gameMode", &GameModeData::gameMode);
  t.Field("gameModeManagerUI", &GameModeData::gameModeManagerUI);
}

}  // namespace NewUIManager
