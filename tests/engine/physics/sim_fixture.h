#pragma once
// Builders for tests of the simulation layer (no components): ground, boxes and a four-wheeled
// cart of about 60 kg with the springs and dampers the chair presets use.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../../../engine/physics/sim_world.h"

namespace physics_test {

using engine::Pose;
using engine::Quaternion;
using engine::Vector3;
using namespace engine::physics;
using engine::ForceMode;

inline constexpr float kStep = 0.02f;  // seconds, the game's physics step

inline PartDesc Box(Vector3 size, std::uint64_t id, Vector3 at = {}, bool trigger = false, int layer = 0) {
  PartDesc p;
  p.shape.kind = ShapeKind::Box;
  p.shape.size = size;
  p.local.position = at;
  p.isTrigger = trigger;
  p.layer = layer;
  p.key = {nullptr, id};
  return p;
}

inline PartDesc Sphere(float radius, std::uint64_t id, Vector3 at = {}, bool trigger = false, int layer = 0) {
  PartDesc p = Box({}, id, at, trigger, layer);
  p.shape.kind = ShapeKind::Sphere;
  p.shape.radius = radius;
  return p;
}

// A static slab whose top face is at y = 0 (tilted about X by `slopeDegrees`, downhill toward +Z).
inline SimBody& Ground(SimWorld& w, std::uint64_t id = 1, float slopeDegrees = 0.0f, int layer = 0) {
  const Quaternion tilt = Quaternion::AngleAxis(slopeDegrees, Vector3::right());
  SimBody& g = w.CreateBody(BodyKind::Static, {tilt * Vector3{0.0f, -0.5f, 0.0f}, tilt});
  g.SetParts({Box({200.0f, 1.0f, 200.0f}, id, {}, false, layer)});
  return g;
}

struct CartDesign {
  float mass = 60.0f;           // kg
  float spring = 26000.0f;      // N/m
  float damper = 2250.0f;       // N s/m
  float targetPosition = 1.0f;  // rest at full extension, as the presets author it
  float radius = 0.2f;          // m
  float travel = 0.1f;          // m
  float wheelMass = 2.0f;       // kg
  engine::WheelFrictionCurve forward{0.3f, 1.0f, 0.8f, 0.5f, 3.0f};
  engine::WheelFrictionCurve sideways{0.15f, 1.0f, 0.5f, 0.75f, 3.0f};
};

struct Cart {
  SimBody* body = nullptr;
  std::vector<SimWheel*> wheels;  // FL, FR, RL, RR

  void Motor(float torque) const {
    for (SimWheel* w : wheels) w->input.motorTorque = torque;
  }
  void Brake(float torque) const {
    for (SimWheel* w : wheels) w->input.brakeTorque = torque;
  }
  bool AllGrounded() const {
    for (SimWheel* w : wheels) {
      if (!w->isGrounded()) return false;
    }
    return true;
  }
};

// The cart's box (0.6 x 0.3 x 0.8 m) centred `height` above `at`, wheels at its corners.
// At rest on flat ground its centre sits about 0.39 m above the ground, its centre of mass
// 0.09 m.
inline Cart MakeCart(SimWorld& w, Vector3 at, const CartDesign& design = {}, Quaternion rotation = Quaternion::identity(),
                     float height = 0.42f, std::uint64_t firstId = 100) {
  Cart cart;
  cart.body = &w.CreateBody(BodyKind::Dynamic, {at + rotation * Vector3{0.0f, height, 0.0f}, rotation});
  cart.body->SetParts({Box({0.6f, 0.3f, 0.8f}, firstId)});
  cart.body->SetMass(design.mass);
  // Low, as the chair's presets put it, so hard cornering slides instead of tipping it over.
  cart.body->SetCenterOfMass({0.0f, -0.3f, 0.0f});
  cart.body->SetSleepThreshold(0.0f);
  const Vector3 corners[4] = {{-0.3f, -0.1f, 0.35f}, {0.3f, -0.1f, 0.35f}, {-0.3f, -0.1f, -0.35f}, {0.3f, -0.1f, -0.35f}};
  for (int i = 0; i < 4; ++i) {
    SimWheel& wheel = w.CreateWheel(*cart.body, {nullptr, firstId + 1 + static_cast<std::uint64_t>(i)});
    wheel.settings.radius = design.radius;
    wheel.settings.suspensionDistance = design.travel;
    wheel.settings.mass = design.wheelMass;
    wheel.settings.spring = {design.spring, design.damper, design.targetPosition};
    wheel.settings.forward = design.forward;
    wheel.settings.sideways = design.sideways;
    wheel.settings.mount.position = corners[i];
    cart.wheels.push_back(&wheel);
  }
  return cart;
}

inline void Simulate(SimWorld& w, float seconds) {
  const int steps = static_cast<int>(seconds / kStep + 0.5f);
  for (int i = 0; i < steps; ++i) w.Step(kStep);
}

}  // namespace physics_test
