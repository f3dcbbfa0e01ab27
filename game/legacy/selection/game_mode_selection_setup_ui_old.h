#pragma once
// The legacy mode-selection page's cards: numbers them, keeps one selected (outlined) and, on a
// selection, tells the legacy manager the card's mode and difficulty and fills the statistics
// panel with that mode's figures.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "legacy/legacy_enums.h"

namespace OldUIManager {

class GameModeStatsSetupUIOld;
class OlderGameModeElementUI;

class GameModeSelectionSetupUIOld final : public engine::Behaviour {
 public:
  engine::Color outlineColor = engine::Color::white();
  std::vector<engine::Ref<OlderGameModeElementUI>> gameModeList;
  engine::Ref<OlderGameModeElementUI> selectedElement;
  OldGameManager::OldGameMode currentGameMode = OldGameManager::OldGameMode::None;
  engine::Ref<GameModeStatsSetupUIOld> statsSetupUI;
  // The card index template: "{0}" takes the card's 0-based position.
  engine::localization::LocalizedString getChallengeString;

  // Links and numbers the cards, then selects the first.
  void AwakeSetup();
  void SelectFirstGameMode();
  void OnElementClicked(OlderGameModeElementUI* card);
  OldGameManager::OldGameMode GetSelectedMode() const;
  OlderGameModeElementUI* SelectedGameMode() const;

  static void Reflect(engine::TypeBuilder<GameModeSelectionSetupUIOld>& t);

 private:
  // One index text per card, each following the language on its own.
  std::vector<std::unique_ptr<engine::localization::LocalizedString>> indexTexts_;
};

}  // namespace OldUIManager
