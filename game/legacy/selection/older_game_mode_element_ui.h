#pragma once
// One card of the legacy mode-selection page: its mode, a localized title, an index text and the
// difficulty its drop-down chose. A click makes it the page's selected card.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_events.h"
#include "legacy/legacy_enums.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace OldUIManager {

class GameModeSelectionSetupUIOld;

class OlderGameModeElementUI final : public engine::Behaviour, public engine::ui::IPointerClickHandler {
 public:
  engine::localization::LocalizedString titleString;
  OldGameManager::OldGameMode gameMode = OldGameManager::OldGameMode::None;
  OldGameManager::OldDifficulty difficulty = OldGameManager::OldDifficulty::Easy;
  engine::Ref<engine::ui::Image> borderSelected;
  engine::Ref<engine::ui::Label> challengeTitleTmp;
  engine::Ref<engine::ui::Label> challengeIndexTmp;
  // Set by the page.
  engine::Ref<GameModeSelectionSetupUIOld> manager;

  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void ShowOutline();
  void HideOutline();
  void SetColor(engine::Color color);
  void SetIndexText(const std::string& text);
  // The title in the selected language, now.
  std::string GetTitle() const { return titleString.GetLocalizedString(); }
  OldGameManager::OldGameMode GetGameMode() const { return gameMode; }
  OldGameManager::OldDifficulty GetDifficulty() const { return difficulty; }
  void SetDifficulty(OldGameManager::OldDifficulty newDifficulty) { difficulty = newDifficulty; }

  void Awake() override;

  static void Reflect(engine::TypeBuilder<OlderGameModeElementUI>& t);

 private:
  void OnTitleChanged(const std::string& title);
};

}  // namespace OldUIManager
