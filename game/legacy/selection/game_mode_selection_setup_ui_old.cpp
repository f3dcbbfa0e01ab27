/*
 * Wires a list of mode cards to one page and keeps one of them selected. Setup gives each card its
 * back reference, outline colour and index text, then selects the first; later clicks come back
 * through that reference. Both routes meet in one method, which moves the outline, records the
 * card, hands mode and difficulty to the game manager and fills the statistics from the mode
 * script the manager returns.
 */
#include "legacy/selection/game_mode_selection_setup_ui_old.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/selection/game_mode_stats_setup_ui_old.h"
#include "legacy/selection/older_game_mode_element_ui.h"

namespace OldUIManager {

void GameModeSelectionSetupUIOld::AwakeSetup() {
  indexTexts_.clear();
  for (size_t i = 0; i < gameModeList.size(); ++i) {
    OlderGameModeElementUI* card = gameModeList[i].get();
    // An empty slot still uses up its number: cards in slots 0 and 2 are numbered 0 and 2.
    if (card == nullptr) continue;
    card->manager = this;
    card->HideOutline();
    card->SetColor(outlineColor);
    // Each card gets its own text object on the template's table and entry, because each listener
    // formats with its own position.
    auto text = std::make_unique<engine::localization::LocalizedString>(getChallengeString.tableReference(),
                                                                        getChallengeString.entryReference());
    // The listener holds a reference, not the raw pointer, so a language change after the card is
    // gone finds nothing to write to.
    engine::Ref<OlderGameModeElementUI> target(card);
    const int position = static_cast<int>(i);
    text->AddStringChangedListener(*card, [target, position](const std::string& pattern) {
      if (OlderGameModeElementUI* c = target.get()) c->SetIndexText(engine::Format(pattern, position));
    });
    indexTexts_.push_back(std::move(text));
  }
  SelectFirstGameMode();
}

void GameModeSelectionSetupUIOld::SelectFirstGameMode() {
  if (gameModeList.empty() || !gameModeList.front()) {
    engine::LogWarning("GameModeSelectionSetupUIOld: nenhum card de modo de jogo", this);
    return;
  }
  OnElementClicked(gameModeList.front().get());
}

void GameModeSelectionSetupUIOld::OnElementClicked(OlderGameModeElementUI* card) {
  if (card == nullptr) return;
  // The old outline goes off before the new one comes on; in the other order, clicking the
  // selected card again would leave it without an outline.
  if (OlderGameModeElementUI* previous = selectedElement.get()) previous->HideOutline();
  card->ShowOutline();
  selectedElement = card;
  currentGameMode = card->GetGameMode();
  OldGameManager::GameManagerOld* manager = OldGameManager::GameManagerOld::instance.get();
  if (manager == nullptr) {
    engine::LogError("GameManager.instance == null", this);
    return;
  }
  // Mode and difficulty are set before the script is fetched, because the panel takes its figures
  // and difficulty from that script.
  manager->SetGameMode(card->GetGameMode());
  manager->SetDifficulty(card->GetDifficulty());
  if (GameModeStatsSetupUIOld* stats = statsSetupUI.get()) {
    if (OldGameManager::IGameMode* mode = manager->GetCurrentGameModeScript()) stats->ApplyStatsData(*mode, card->GetTitle());
  }
  engine::Log("Modo selecionado: " + OldGameManager::GameModeName(card->GetGameMode()), this);
}

OlderGameModeElementUI* GameModeSelectionSetupUIOld::SelectedGameMode() const { return selectedElement.get(); }

OldGameManager::OldGameMode GameModeSelectionSetupUIOld::GetSelectedMode() const {
  const OlderGameModeElementUI* card = selectedElement.get();
  return card != nullptr ? card->GetGameMode() : OldGameManager::OldGameMode::None;
}

void GameModeSelectionSetupUIOld::Reflect(engine::TypeBuilder<GameModeSelectionSetupUIOld>& t) {
  t.Base<engine::Behaviour>();
  t.Field("outlineColor", &GameModeSelectionSetupUIOld::outlineColor);
  t.Field("gameModeList", &GameModeSelectionSetupUIOld::gameModeList);
  t.Field("statsSetupUI", &GameModeSelectionSetupUIOld::statsSetupUI);
  t.Field("getChallengeString", &GameModeSelectionSetupUIOld::getChallengeString);
}

}  // namespace OldUIManager
