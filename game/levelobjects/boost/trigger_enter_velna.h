#pragma once
// A trigger box that raises its authored event when a collider tagged "Player" enters it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

class TriggerEnterVelna : public engine::Behaviour {
 public:
  engine::Event<> VelnaEnter;  // listeners from the authoring data
  engine::Ref<engine::BoxCollider> boxCollider;  // its own object's, taken when created

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<TriggerEnterVelna>& t);
};
