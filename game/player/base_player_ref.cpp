/*
 * Defines the accessors whose part types the header only forward-declares, with the includes that
 * complete those types, and registers the tag and layer fields.
 */
#include "player/base_player_ref.h"

#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "player/camera/base_camera_controller.h"
#include "player/controller/base_wheelchair_controller.h"

// These three return null while their reference is empty, so callers must check.
BaseWheelchairController* BasePlayerRef::WcController() const { return wcController.get(); }
BaseCameraController* BasePlayerRef::CamController() const { return camController.get(); }
engine::Rigidbody* BasePlayerRef::Rb() const { return rb.get(); }

void BasePlayerRef::Reflect(engine::TypeBuilder<BasePlayerRef>& t) {
  t.Base<engine::Behaviour>();
  t.Field("playerTag", &BasePlayerRef::playerTag);
  t.Field("playerLayer", &BasePlayerRef::playerLayer);
}
