/*
 * Works in one direction only: Setup can turn the background's object on but never off, so
 * clearing `show` does not hide an image that is already active.
 */
#include "ui/widgets/bg_screen_setup.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void BgScreenSetup::Setup() {
  if (!show) return;
  if (engine::ui::Image* image = bgImage.get()) image->gameObject().SetActive(true);
}

void BgScreenSetup::Reflect(engine::TypeBuilder<BgScreenSetup>& t) {
  t.Base<engine::Behaviour>();
  t.Field("show", &BgScreenSetup::show);
  t.Field("bgImage", &BgScreenSetup::bgImage);
  t.Operation("Setup", &BgScreenSetup::Setup);
}

}  // namespace NewUIManager
