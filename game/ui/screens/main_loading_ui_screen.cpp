/*
 * Drives a progress bar, a percentage label and a background image on behalf of the scene loader,
 * to which StartSetup hands this object. Each widget reference is checked at every use, so an
 * empty one is skipped and the others still update.
 */
#include "ui/screens/main_loading_ui_screen.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_engine.h"
#include "ui/core/ui_manager_new.h"

namespace NewUIManager {

void MainLoadingUIScreen::AwakeSetup() { ResetValues(); }

void MainLoadingUIScreen::ResetValues() {
  if (engine::ui::Slider* bar = slider.get()) bar->set_value(0.0f);
  if (engine::ui::Label* label = percentTmp.get()) label->set_text("0%");
}

void MainLoadingUIScreen::StartSetup() {
  GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get();
  // The manager must exist by now: otherwise the screen stays unregistered, and nothing here tries
  // again.
  if (manager == nullptr) {
    engine::LogError("[MainLoadingUIScreen] ModularGameManager.instance ausente: as cenas carregam sem a tela de carregamento",
                     this);
    return;
  }
  manager->SceneLoader().Initialize(*this);
}

void MainLoadingUIScreen::OnScreenShow() {
  if (engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance()) (void)layout->ForceUpdateLayout();
}

void MainLoadingUIScreen::Hide() {
  // The base hides first, so that this screen is already gone when the manager restores the state
  // from what remains.
  BaseUIScreen::Hide();
  if (UIManagerNew* manager = uiManager.get()) manager->RestoreStateFromCurrentScreen();
}

void MainLoadingUIScreen::SetBg(engine::Object* bg) {
  engine::ui::Image* image = bgImage.get();
  if (image == nullptr) return;
  // A null `bg` and an object that is not a sprite both give null from the cast, so either one
  // falls back to defaultBg.
  auto* sprite = dynamic_cast<engine::ui::Sprite*>(bg);
  image->set_sprite(sprite != nullptr ? sprite : defaultBg.get());
}

void MainLoadingUIScreen::UpdateLoadingProgress(float progress) {
  if (engine::ui::Slider* bar = slider.get()) bar->set_value(progress);
  if (engine::ui::Label* label = percentTmp.get()) {
    // The bar takes the raw value and only the label is rounded: 0.996 reads "100%" while the bar
    // is still just short of full.
    label->set_text(engine::Format("{0}%", engine::Mathf::RoundToInt(progress * 100.0f)));
  }
}

void MainLoadingUIScreen::Reflect(engine::TypeBuilder<MainLoadingUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("defaultBg", &MainLoadingUIScreen::defaultBg);
  t.Field("slider", &MainLoadingUIScreen::slider);
  t.Field("percentTmp", &MainLoadingUIScreen::percentTmp);
  t.Field("bgImage", &MainLoadingUIScreen::bgImage);
}

}  // namespace NewUIManager
