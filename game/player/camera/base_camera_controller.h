#pragma once
// The player camera controller's base, as far as the chair's own parts use it: the rendering
// camera's object, whose axes the sideways skid follows, and the player root it belongs to. The
// camera rig itself (orbit, zoom, first-person view) derives from this class.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

class BasePlayerRef;

class BaseCameraController : public engine::Behaviour {
 public:
  // The rendering camera's object.
  engine::Ref<engine::GameObject> mainCamera;
  engine::Ref<BasePlayerRef> player;

  engine::GameObject* MainCamera() const { return mainCamera.get(); }
  BasePlayerRef* PlayerRef() const;

  static void Reflect(engine::TypeBuilder<BaseCameraController>& t);
};
