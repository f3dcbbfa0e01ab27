#include "player/base_player_ref.h"

#include "engine/physics/rigidbody.h"
#include "player/camera/base_camera_controller.h"
#include "player/controller/base_wheelchair_controller.h"

BaseWheelchairController* BasePlayerRef::WcController() const { return wcController.get(); }
BaseCameraController* BasePlayerRef::CamController() const { return camController.get(); }
engine::Rigidbody* BasePlayerRef::Rb() const { return rb.get(); }
