#pragma once
// A weighing area: a trigger box that lists the rigid bodies whose own object's collider has
// entered it and sums their masses every frame, raising OnWeightTop while anything weighs on
// it and OffWeightTop otherwise. Bodies already inside when it starts, or whose collider sits
// on a child object without a body of its own, are not weighed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class BoxCollider;
class Collider;
class Rigidbody;
}  // namespace engine

class TriggerWeight : public engine::Behaviour {
 public:
  engine::Event<> OnWeightTop;   // every frame while the mass on top is above 0
  engine::Event<> OffWeightTop;  // every other frame
  bool weightOnTop = false;
  std::vector<engine::Ref<engine::Rigidbody>> rbGettedList;
  float currentMassOnTop = 0.0f;  // kilograms
  engine::Ref<engine::BoxCollider> area;

  bool WeightOnTop() const { return currentMassOnTop > 0.0f; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<TriggerWeight>& t);
};
