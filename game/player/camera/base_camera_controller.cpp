#include "player/camera/base_camera_controller.h"

#include "player/base_player_ref.h"

BasePlayerRef* BaseCameraController::PlayerRef() const { return player.get(); }

void BaseCameraController::Reflect(engine::TypeBuilder<BaseCameraController>& t) {
  t.Base<engine::Behaviour>();
  t.Field("mainCamera", &BaseCameraController::mainCamera);
  t.Field("player", &BaseCameraController::player);
}
