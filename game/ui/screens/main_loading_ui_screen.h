#pragma once
// MainLoadingUIScreen: the scene-loading screen. It registers itself with the game manager's scene
// loader when the screens start; the loader shows it when a load starts, sets its background,
// passes it the displayed progress (a bar and a whole percentage) and hides it when the load
// ends. Hiding it gives the input map back to what is visible beneath, whatever its screen mode.
#include "core/scene_management/i_loading_screen.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "ui/core/base_ui_screen.h"

namespace NewUIManager {

class MainLoadingUIScreen : public BaseUIScreen, public GameManager::ILoadingScreen {
 public:
  // --- authoring data
  engine::Ref<engine::ui::Sprite> defaultBg;
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Label> percentTmp;
  engine::Ref<engine::ui::Image> bgImage;

  engine::ui::Slider* Slider() const { return slider.get(); }
  engine::ui::Label* PercentTmp() const { return percentTmp.get(); }

  // The bar at 0 and "0%".
  void AwakeSetup() override;
  void ResetValues() override;
  // Registers with the scene loader.
  void StartSetup() override;
  void OnScreenShow() override;

  void Show() override { BaseUIScreen::Show(); }
  void Hide() override;
  // The given background (a sprite), or the default one when none is given.
  void SetBg(engine::Object* bg) override;
  // `progress` from 0 to 1 on the bar; the label "{0}%" with the nearest whole percent (a tie
  // goes to the even one: 0.125 shows 12%).
  void UpdateLoadingProgress(float progress) override;

  static void Reflect(engine::TypeBuilder<MainLoadingUIScreen>& t);
};

}  // namespace NewUIManager
