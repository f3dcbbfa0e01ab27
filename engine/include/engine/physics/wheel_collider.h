#pragma once
// A wheel on the nearest Rigidbody above it: a suspension ray, a tyre and a spinning wheel,
// stepped in every physics step before the world step. It is not a shape: nothing collides
// with it and it never appears in ray hits or contact reports.
//
// The model (SI units throughout: metres, kilograms, seconds, newtons, radians inside):
//
// Geometry. The wheel's frame is its object's pose plus `center`; the frame's up axis is the
// suspension axis and its forward axis, turned by `steerAngle` (degrees, positive to the
// right), is the rolling direction. The wheel centre travels from the frame's origin (full
// compression) down to `suspensionDistance` below it (full extension). Each step a ray goes
// down the up axis over suspensionDistance + radius; it ignores the body's own colliders and
// every trigger, and hits only layers the wheel object's layer collides with. A wheel whose
// frame is inside the ground (a box, sphere or capsule) is fully compressed against it.
//
// Suspension. Spring and damper push along the up axis, never pull: force = spring x
// (compression beyond the rest point) + damper x (compression speed), clamped at 0. The rest
// point is `targetPosition` along the travel (1: full extension, so the spring holds the load
// from there; 0: full compression). It is solved as an implicit soft constraint, so stiff
// springs and strong dampers stay stable at 50 Hz. A longer suspensionDistance takes effect at
// 0.25 m/s, so lengthening a loaded suspension lifts the body instead of kicking it; a shorter
// one takes effect at once.
//
// Contact frame. On the ground plane at the hit point: forward is the rolling direction
// projected on it, sideways is to the right. Speeds are relative to the ground body's velocity
// at the contact (a kinematic platform's move included), so a wheel rides along on moving
// ground.
//
// Slip. Forward slip = (rim speed - contact speed) / max(|contact speed|, 1 m/s); sideways
// slip = sideways contact speed / max(|contact speed|, 1 m/s). Both are dimensionless; they
// are read at the speeds the step would end with if the tyre did nothing.
//
// Friction curve. WheelFrictionCurve::Evaluate: two straight segments, (0, 0) to (extremum
// slip, extremum value) to (asymptote slip, asymptote value), flat beyond, times stiffness.
// The curve value times the suspension load is the most the tyre can push in that direction
// this step; the tyre pushes only as much as it takes to stop the contact slipping.
//
// Combined limit. Forward and sideways grip share a friction ellipse whose axes are the two
// curves' peak values times the load: (Ff / Ff_peak)^2 + (Fs / Fs_peak)^2 <= 1.
//
// Wheel spin. The wheel is a disc of `mass` about its axle (inertia m r^2 / 2). Motor torque
// (N m) and axle friction (`wheelDampingRate`, N m per rad/s) turn it; the tyre's reaction
// turns it back; brake torque (N m) slows it toward standstill and holds it there up to the
// torque given, but never turns it the other way. Rolling without slip, rim speed equals the
// contact speed. `rpm` is the spin in turns per minute, positive rolling forward.
//
// Low-speed hold. When the contact moves over the ground slower than 0.1 m/s and the rim turns
// no faster, both directions grip with the curves' peak value: a braked wheel that can hold
// does not creep or jitter on a slope.
//
// All wheels of one body are solved together each step (suspension, tyre, spin) against the
// body's end-of-step motion, then applied to the body as forces at the contact points, and
// against a dynamic ground body as the reaction.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_types.h"

namespace engine {
namespace physics {
class SimWheel;
}

struct WheelHit {
  Vector3 point;        // world, metres
  Vector3 normal;       // of the ground
  Vector3 forwardDir;   // rolling direction on the ground plane
  Vector3 sidewaysDir;  // to the right on the ground plane
  float force = 0.0f;   // suspension force, newtons
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  Collider* collider = nullptr;  // valid during the call that fills the hit
};

class WheelCollider : public Collider {
 public:
  WheelCollider() = default;
  ~WheelCollider() override;

  float radius() const { return radius_; }
  void set_radius(float metres) { radius_ = metres; }
  float suspensionDistance() const { return suspensionDistance_; }
  void set_suspensionDistance(float metres) { suspensionDistance_ = metres; }
  Vector3 center() const { return center_; }
  void set_center(Vector3 local) { center_ = local; }
  JointSpring suspensionSpring() const { return suspensionSpring_; }
  void set_suspensionSpring(const JointSpring& spring) { suspensionSpring_ = spring; }
  WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
  void set_forwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
  WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
  void set_sidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }
  float mass() const { return mass_; }
  void set_mass(float kilograms) { mass_ = kilograms; }
  float wheelDampingRate() const { return wheelDampingRate_; }
  void set_wheelDampingRate(float rate) { wheelDampingRate_ = rate; }

  float motorTorque() const { return motorTorque_; }
  void set_motorTorque(float newtonMetres) { motorTorque_ = newtonMetres; }
  float brakeTorque() const { return brakeTorque_; }
  void set_brakeTorque(float newtonMetres) { brakeTorque_ = newtonMetres < 0.0f ? 0.0f : newtonMetres; }
  float steerAngle() const { return steerAngle_; }
  void set_steerAngle(float degrees) { steerAngle_ = degrees; }

  // Results of the last physics step.
  float rpm() const;
  bool isGrounded() const;
  bool GetGroundHit(WheelHit& hit) const;
  // The wheel's centre and a rotation carrying its steering and spin, for the visible wheel.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<WheelCollider>& t);

 private:
  friend class physics::PhysicsService;

  float radius_ = 0.5f;
  float suspensionDistance_ = 0.3f;
  Vector3 center_;
  JointSpring suspensionSpring_{35000.0f, 4500.0f, 0.5f};
  WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float mass_ = 20.0f;
  float wheelDampingRate_ = 0.25f;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float steerAngle_ = 0.0f;

  physics::PhysicsService* wheelService_ = nullptr;
  // The service's slot for this wheel holds its simulated wheel (null while not on a body).
  physics::SimWheel* const* wheelSim_ = nullptr;
};

}  // namespace engine
