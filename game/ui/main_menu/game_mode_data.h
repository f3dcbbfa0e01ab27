#pragma once
// GameModeData: one card of the main menu's game-mode carousel: the mode it stands for and its
// UI manager, its title, description, banner and badges (coming soon, beta, new). A placeholder
// card only fills the carousel: it cannot be entered and selects no mode.
#include <cstdint>
#include <string>

#include "core/manager/game_mode_enums.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/ui/sprite.h"
#include "ui/selectable/base_selectable_data.h"

namespace NewUIManager {

class BaseSingleSceneGameModeUIManager;
class GameModeSelectableElementUI;

class GameModeData : public BaseSelectableData<GameModeSelectableElementUI> {
 public:
  engine::Ref<engine::ui::Sprite> banner;
  bool comingSoon = false;
  engine::localization::LocalizedString comingSoonTitle;
  engine::localization::LocalizedString comingSoonMonth;
  std::int32_t comingSoonYear = 0;
  bool betaMode = false;
  engine::localization::LocalizedString betaModeTittle;
  bool newMode = false;
  engine::localization::LocalizedString newModeTittle;
  bool placeHolder = false;
  // The mode's title: also the name of the card view's scene object.
  engine::localization::LocalizedString titleString;
  engine::localization::LocalizedString descriptionString;
  GameManager::EGameMode gameMode = GameManager::EGameMode::None;
  engine::Ref<BaseSingleSceneGameModeUIManager> gameModeManagerUI;

  // The localized texts in the current locale ("" when a text is unset).
  std::string Title() const { return titleString.GetLocalizedString(); }
  std::string Description() const { return descriptionString.GetLocalizedString(); }
  std::string ComingSoonTitle() const { return comingSoonTitle.GetLocalizedString(); }
  std::string ComingSoonMonth() const { return comingSoonMonth.GetLocalizedString(); }
  std::string BetaModeTittle() const { return betaModeTittle.GetLocalizedString(); }
  std::string NewModeTittle() const { return newModeTittle.GetLocalizedString(); }
  bool ComingSoon() const { return comingSoon; }
  std::int32_t ComingSoonYear() const { return comingSoonYear; }
  bool BetaMode() const { return betaMode; }
  bool NewMode() const { return newMode; }
  engine::ui::Sprite* Banner() const { return banner.get(); }
  GameManager::EGameMode GameModeEnum() const { return gameMode; }
  bool PlaceHolder() const { return placeHolder; }

  // Fills the view from this card, then the card remembers its view.
  void SetupElement(GameModeSelectableElementUI* view) override;
  std::string GetDisplayName() const override { return Title(); }
  // The mode's UI manager; null (logged) when the card has none.
  BaseSingleSceneGameModeUIManager* GetGameModeManagerUI() const;

  static void Reflect(engine::TypeBuilder<GameModeData>& t);
};

}  // namespace NewUIManager

// The card view holds a copy of its card, so each needs the other complete; whichever of the two
// headers comes first, both are defined by its end.
#include "ui/main_menu/game_mode_selectable_element_ui.h"
