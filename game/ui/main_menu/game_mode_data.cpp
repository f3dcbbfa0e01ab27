#include "ui/main_menu/game_mode_data.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "ui/core/base_single_scene_game_mode_ui_manager.h"

namespace NewUIManager {

namespace {
void SetBadge(engine::GameObject* root, bool shown) {
  if (root != nullptr) root->SetActive(shown);
}
void SetText(engine::ui::Label* label, std::string text) {
  if (label != nullptr) label->set_text(std::move(text));
}
}  // namespace

void GameModeData::SetupElement(GameModeSelectableElementUI* view) {
  if (view == nullptr) return;
  view->Setup(*this);
  SetElement(view);
}

BaseSingleSceneGameModeUIManager* GameModeData::GetGameModeManagerUI() const {
  BaseSingleSceneGameModeUIManager* manager = gameModeManagerUI.get();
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

void GameModeSelectableElementUI::Setup(const GameModeData& data) {
  currentData = data;
  if (engine::ui::Image* image = bannerImage.get()) image->set_sprite(data.Banner());
  gameMode = data.gameMode;
  SetBadge(comingSoomRoot.get(), data.comingSoon);
  if (data.comingSoon) {
    SetText(comingSoomTitle.get(), data.ComingSoonTitle());
    SetText(comingSoomMonth.get(), engine::Format("{0} ({1})", data.ComingSoonMonth(), data.comingSoonYear));
  }
  SetBadge(betaModeRoot.get(), data.betaMode);
  if (data.betaMode) SetText(betaModeTmp.get(), data.BetaModeTittle());
  SetBadge(newModeRoot.get(), data.newMode);
  if (data.newMode) SetText(newModeTmp.get(), data.NewModeTittle());
}

void GameModeSelectableElementUI::Reflect(engine::TypeBuilder<GameModeSelectableElementUI>& t) {
  t.Base<BaseSelectableElementUI>();
  t.Field("gameMode", &GameModeSelectableElementUI::gameMode);
  t.Field("bannerImage", &GameModeSelectableElementUI::bannerImage);
  t.Field("comingSoomRoot", &GameModeSelectableElementUI::comingSoomRoot);
  t.Field("comingSoomTitle", &GameModeSelectableElementUI::comingSoomTitle);
  t.Field("comingSoomMonth", &GameModeSelectableElementUI::comingSoomMonth);
  t.Field("betaModeRoot", &GameModeSelectableElementUI::betaModeRoot);
  t.Field("betaModeTmp", &GameModeSelectableElementUI::betaModeTmp);
  t.Field("newModeRoot", &GameModeSelectableElementUI::newModeRoot);
  t.Field("newModeTmp", &GameModeSelectableElementUI::newModeTmp);
}

}  // namespace NewUIManager
