#pragma once
// The authored references of every player root (controller, camera controller, rigid body,
// main collider), registered on each concrete root type; the base's own registration stays
// inside the core-visible header.
#include "engine/core/type_builder_fwd.h"
#include "engine/physics/rigidbody.h"
#include "player/base_player_ref.h"
#include "player/camera/base_camera_controller.h"
#include "player/controller/base_wheelchair_controller.h"

template <class T>
void ReflectPlayerParts(engine::TypeBuilder<T>& t) {
  t.Field("wcController", &BasePlayerRef::wcController);
  t.Field("camController", &BasePlayerRef::camController);
  t.Field("rb", &BasePlayerRef::rb);
  t.Field("pCollider", &BasePlayerRef::pCollider);
}
