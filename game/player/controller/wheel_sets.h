#pragma once
// The chair's four wheel colliders (WC) and the four visible wheels that follow them (WT).
#include <array>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/physics/wheel_collider.h"

struct WC {
  engine::Ref<engine::WheelCollider> wheelFL;
  engine::Ref<engine::WheelCollider> wheelFR;
  engine::Ref<engine::WheelCollider> wheelRL;
  engine::Ref<engine::WheelCollider> wheelRR;

  // A new list of the four, in the order FL, FR, RL, RR (a missing one reads null); fixed in
  // size, so the controller's steps allocate nothing.
  std::array<engine::WheelCollider*, 4> GetWheelsList() const {
    return {wheelFL.get(), wheelFR.get(), wheelRL.get(), wheelRR.get()};
  }

  static void Reflect(engine::TypeBuilder<WC>& t);
};

struct WT {
  engine::Ref<engine::Transform> wheelFL;
  engine::Ref<engine::Transform> wheelFR;
  engine::Ref<engine::Transform> wheelRL;
  engine::Ref<engine::Transform> wheelRR;

  static void Reflect(engine::TypeBuilder<WT>& t);
};
