#pragma once
// A wheel on a body: a suspension ray, a tyre and a spinning wheel, stepped by the wheel solver
// before each world step. The model and its units are described in
// engine/include/engine/physics/wheel_collider.h.
#include <cstdint>

#include "contact_tracker.h"
#include "engine/math/pose.h"
#include "engine/physics/wheel_types.h"

namespace engine::physics {

class SimBody;

struct WheelSettings {
  float radius = 0.5f;              // metres
  float suspensionDistance = 0.3f;  // metres of travel below the mount
  float mass = 20.0f;               // kilograms; the wheel is a solid disc about its axle
  float dampingRate = 0.25f;        // axle friction, N m per rad/s
  JointSpring spring{35000.0f, 4500.0f, 0.5f};
  WheelFrictionCurve forward{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sideways{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  // The wheel's frame relative to its body's origin; its origin is the top of the travel
  // (the wheel centre at full compression), its up axis the suspension axis.
  Pose mount;
  std::uint32_t groundMask = ~0u;  // layers the ray may hit
};

struct WheelInput {
  float motorTorque = 0.0f;  // N m, positive drives forward
  float brakeTorque = 0.0f;  // N m, never below 0
  float steerAngle = 0.0f;   // degrees about the wheel's up axis, positive to the right
};

struct WheelContact {
  Vector3 point;        // world, metres
  Vector3 normal;       // ground normal
  Vector3 forwardDir;   // rolling direction on the ground plane
  Vector3 sidewaysDir;  // to the right on the ground plane
  float force = 0.0f;   // suspension force, newtons
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  PartKey collider;
  const SimBody* groundBody = nullptr;  // valid during the step that found it
};

class SimWheel {
 public:
  SimWheel(SimBody& body, PartKey key);

  SimBody& body() const { return *body_; }
  PartKey key() const { return key_; }

  WheelSettings settings;
  WheelInput input;

  bool isGrounded() const { return grounded_; }
  const WheelContact& contact() const { return contact_; }
  float spinVelocity() const { return spin_; }  // rad/s, positive rolling forward
  float rpm() const;
  float extension() const { return extension_; }  // metres below the mount of the wheel centre
  float travel() const { return travel_; }        // suspension travel in effect, metres
  // The wheel's world pose: centre, and a rotation that carries steering and spin.
  Pose WorldPose() const;
  Pose MountWorldPose() const;
  // The steer angle's turn about the mount's up axis, and the heading it gives in the mount's
  // frame: worked out again only when the angle changes (a sine and a cosine each time).
  const Quaternion& SteerTurn() const;
  Vector3 SteerHeading() const;

 private:
  friend class WheelSolver;
  mutable std::uint32_t steerBits_ = 0;  // the bits of the angle the turn was worked out for
  mutable bool steerKnown_ = false;
  mutable Quaternion steerTurn_;
  mutable Vector3 steerHeading_;
  SimBody* body_;
  PartKey key_;
  bool grounded_ = false;
  WheelContact contact_;
  float spin_ = 0.0f;
  float spinAngle_ = 0.0f;  // degrees, wrapped to [0, 360)
  float extension_ = 0.0f;
  float travel_ = -1.0f;  // negative until the first step
};

}  // namespace engine::physics
