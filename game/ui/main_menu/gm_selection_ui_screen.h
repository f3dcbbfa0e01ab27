#pragma once
// GmSelectionUIScreen: the game-mode selection screen: its carousel over the screen manager's
// card list, and a back button.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "ui/core/base_ui_screen.h"

namespace NewUIManager {

class ButtonSettingsUI;
class GmSelectionManagerUI;

class GmSelectionUIScreen : public BaseUIScreen {
 public:
  engine::Ref<ButtonSettingsUI> backButton;
  engine::Ref<GmSelectionManagerUI> selectionManagerUI;

  // Fills the carousel from the screen manager's cards and binds the back button.
  void AwakeSetup() override;

  static void Reflect(engine::TypeBuilder<GmSelectionUIScreen>& t);
};

}  // namespace NewUIManager
