/*
 * Runs one selectable card: it follows its localized title, switches its border and reports
 * clicks. A click goes to the page held in `manager`, which calls back to show the outline, so the
 * card does not mark itself as selected. Widgets that are not set are passed over.
 */
#include "legacy/selection/older_game_mode_element_ui.h"

#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "legacy/selection/game_mode_selection_setup_ui_old.h"

namespace OldUIManager {

void OlderGameModeElementUI::Awake() {
  // Reflect makes the same call, so the registration has to bear being repeated.
  OldGameManager::RegisterLegacyEnums();
  titleString.AddStringChangedListener(this, &OlderGameModeElementUI::OnTitleChanged);
}

void OlderGameModeElementUI::OnTitleChanged(const std::string& title) {
  if (engine::ui::Label* label = challengeTitleTmp.get()) label->set_text(title);
}

void OlderGameModeElementUI::OnPointerClick(engine::ui::PointerEventData&) {
  // A card the page has not linked yet ignores the click.
  if (GameModeSelectionSetupUIOld* page = manager.get()) page->OnElementClicked(this);
}

void OlderGameModeElementUI::ShowOutline() {
  // Only the image component is switched; the border's object stays as it is.
  if (engine::ui::Image* border = borderSelected.get()) border->set_enabled(true);
}

void OlderGameModeElementUI::HideOutline() {
  if (engine::ui::Image* border = borderSelected.get()) border->set_enabled(false);
}

void OlderGameModeElementUI::SetColor(engine::Color color) {
  // Colour and visibility are separate, so the page can colour a border it has just hidden.
  if (engine::ui::Image* border = borderSelected.get()) border->set_color(color);
}

void OlderGameModeElementUI::SetIndexText(const std::string& text) {
  if (engine::ui::Label* label = challengeIndexTmp.get()) label->set_text(text);
}

void OlderGameModeElementUI::Reflect(engine::TypeBuilder<OlderGameModeElementUI>& t) {
  OldGameManager::RegisterLegacyEnums();
  t.Base<engine::Behaviour>();
  t.Field("titleString", &OlderGameModeElementUI::titleString);
  t.Field("gameMode", &OlderGameModeElementUI::gameMode);
  t.Field("difficulty", &OlderGameModeElementUI::difficulty);
  t.Field("borderSelected", &OlderGameModeElementUI::borderSelected);
  t.Field("challengeTitleTmp", &OlderGameModeElementUI::challengeTitleTmp);
  t.Field("challengeIndexTmp", &OlderGameModeElementUI::challengeIndexTmp);
}

}  // namespace OldUIManager
