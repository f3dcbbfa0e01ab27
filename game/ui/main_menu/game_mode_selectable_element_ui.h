#pragma once
// GameModeSelectableElementUI: the view of one game-mode card: banner and badges.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/main_menu/game_mode_data.h"
#include "ui/selectable/base_selectable_element_ui.h"

namespace NewUIManager {

class GameModeSelectableElementUI : public BaseSelectableElementUI {
 public:
  // The card shown (a copy of the bound record).
  GameModeData currentData;
  GameManager::EGameMode gameMode = GameManager::EGameMode::None;
  engine::Ref<engine::ui::Image> bannerImage;
  engine::Ref<engine::GameObject> comingSoomRoot;
  engine::Ref<engine::ui::Label> comingSoomTitle;
  engine::Ref<engine::ui::Label> comingSoomMonth;
  engine::Ref<engine::GameObject> betaModeRoot;
  engine::Ref<engine::ui::Label> betaModeTmp;
  engine::Ref<engine::GameObject> newModeRoot;
  engine::Ref<engine::ui::Label> newModeTmp;

  bool PlaceHolder() const { return currentData.placeHolder; }

  // Shows the card: banner, then each badge with its localized texts, or hides the badge.
  void Setup(const GameModeData& data);

  static void Reflect(engine::TypeBuilder<GameModeSelectableElementUI>& t);
};

}  // namespace NewUIManager
