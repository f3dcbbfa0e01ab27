/*
 * Setup copies the card into the view, then fills the banner and the three badges from it;
 * PlaceHolder later answers from that copy. Texts are resolved in the locale active during Setup,
 * so they follow a language change only at the next Setup. Unset images, labels and badge roots
 * are skipped, so a view may lack any of them.
 */
#include "ui/main_menu/game_mode_selectable_element_ui.h"

#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

namespace {
void SetBadge(engine::GameObject* root, bool shown) {
  if (root != nullptr) root->SetActive(shown);
}
void SetText(engine::ui::Label* label, std::string text) {
  if (label != nullptr) label->set_text(std::move(text));
}
}  // namespace

void GameModeSelectableElementUI::Setup(const GameModeData& data) {
  currentData = data;
  if (engine::ui::Image* image = bannerImage.get()) image->set_sprite(data.Banner());
  gameMode = data.gameMode;
  // Each badge root is switched both on and off, because a view bound again may still show the
  // previous card's badge. Texts of a hidden badge are left as they were.
  SetBadge(comingSoomRoot.get(), data.comingSoon);
  if (data.comingSoon) {
    SetText(comingSoomTitle.get(), data.ComingSoonTitle());
    // A month text of "March" and the year 2030 give "March (2030)".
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
