#pragma once
// A rigid body on its object: the object's colliders and those of its children (down to the
// next body) move with it as one compound. Forces added during a physics step (or between
// steps) act in the next step only. Positions are the object's origin; the centre of mass is in
// the object's local frame and may differ from the origin. Against other bodies its solid
// colliders collide as the layer of the body's object; ray casts see each collider's own layer.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/physics_types.h"

namespace engine {
namespace physics {
class PhysicsService;
class SimBody;
}  // namespace physics

class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }  // kilograms
  void set_mass(float kilograms);
  float drag() const { return drag_; }  // per second: each step velocity /= 1 + drag * step
  void set_drag(float drag);
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool use);
  // Moved only by MovePosition/MoveRotation (or its transform); pushes, is never pushed.
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool kinematic);
  // Kept for the renderer; the transform carries the pose of the last physics step.
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void set_interpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
  void set_collisionDetectionMode(CollisionDetectionMode mode);
  // Mass-normalised kinetic energy (J/kg) below which the body may sleep; 0: it never sleeps.
  float sleepThreshold() const { return sleepThreshold_; }
  void set_sleepThreshold(float joulesPerKilogram);

  Vector3 centerOfMass() const;  // local, metres
  void set_centerOfMass(Vector3 local);  // also turns automaticCenterOfMass off
  bool automaticCenterOfMass() const { return automaticCenterOfMass_; }
  void set_automaticCenterOfMass(bool automatic);
  Vector3 worldCenterOfMass() const;
  Vector3 inertiaTensor() const;  // principal moments in the object's axes, kg m^2

  Vector3 velocity() const;  // of the centre of mass, m/s
  void set_velocity(Vector3 velocity);
  Vector3 angularVelocity() const;  // rad/s about world axes
  void set_angularVelocity(Vector3 angularVelocity);
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  Vector3 position() const;
  void set_position(Vector3 position);  // a teleport: the transform follows at once
  Quaternion rotation() const;
  void set_rotation(Quaternion rotation);
  // Physics moves, done in the next physics step. A kinematic body moves there with the
  // velocity of the move, so bodies standing on it are carried.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);  // in the object's axes
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);  // world axes, N m
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Rigidbody>& t);

 private:
  friend class physics::PhysicsService;
  // The body in the simulation while the service has it (set and cleared by the service).
  physics::SimBody* Sim() const { return sim_; }

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  float sleepThreshold_ = 0.005f;
  Vector3 centerOfMass_;
  bool automaticCenterOfMass_ = true;
  Vector3 velocity_, angularVelocity_;  // until the body is in the world

  physics::PhysicsService* service_ = nullptr;
  physics::SimBody* sim_ = nullptr;
};

}  // namespace engine
