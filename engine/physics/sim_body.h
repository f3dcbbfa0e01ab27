#pragma once
// One body of the simulation, in our frame. A static body is colliders fixed in the world; a
// kinematic body is moved by its owner (MovePosition/MoveRotation, and the solver sees the
// velocity of that move, so what stands on it is carried); a dynamic body is moved by forces.
//
// The solid colliders of a moving body form one Bullet compound whose frame sits at the centre
// of mass, so the centre of mass can move without moving the body. Triggers are separate
// no-response objects that follow the body. A static body keeps each collider on its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contact_tracker.h"
#include "engine/math/pose.h"
#include "engine/physics/force_mode.h"
#include "mat3.h"
#include "shape_desc.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;
class btVector3;

namespace engine::physics {

class SimWorld;
struct BuiltShape;

enum class BodyKind { Static, Kinematic, Dynamic };

struct PartDesc {
  ShapeDesc shape;
  Pose local;  // relative to the body's origin, metres
  bool isTrigger = false;
  int layer = 0;
  PartKey key;
};

class SimBody {
 public:
  SimBody(SimWorld& world, BodyKind kind, const Pose& pose, const void* owner);
  ~SimBody();
  SimBody(const SimBody&) = delete;
  SimBody& operator=(const SimBody&) = delete;

  const void* owner() const { return owner_; }
  SimWorld& world() const { return world_; }
  BodyKind kind() const { return kind_; }
  bool isDynamic() const { return kind_ == BodyKind::Dynamic; }
  void SetKind(BodyKind kind);

  // Replaces the colliders. Pairs of colliders that stay (same key id) carry on.
  void SetParts(std::vector<PartDesc> parts);
  // Moves colliders within the body (each to a new pose relative to the body's origin) in place:
  // the body keeps its Bullet objects, contacts and velocity. False, with nothing changed, when
  // a move needs a rebuild (an unknown collider, or the lone bare shape of a moving body).
  struct PartMove {
    std::uint64_t id = 0;  // the part's key id
    Pose local;
  };
  bool MoveParts(const std::vector<PartMove>& moves);
  // Gives the lone collider of a moving body a new size in place (same kind, same pose). False,
  // with nothing changed, for any other change: the caller rebuilds then.
  bool ReshapePart(const PartDesc& part);
  const std::vector<PartDesc>& parts() const { return parts_; }
  // The layer the solid colliders of a moving body collide as (each collider keeps its own
  // layer for ray casts and triggers).
  void SetLayer(int layer);
  int layer() const { return layer_; }

  // Mass properties. The centre of mass is in the body's local frame, metres.
  float mass() const { return mass_; }
  void SetMass(float kilograms);
  float inverseMass() const { return isDynamic() ? 1.0f / mass_ : 0.0f; }
  Vector3 centerOfMass() const { return com_; }
  void SetCenterOfMass(Vector3 local);  // also turns the automatic centre off
  bool automaticCenterOfMass() const { return autoCom_; }
  void SetAutomaticCenterOfMass(bool automatic);
  Vector3 inertiaTensor() const { return inertia_; }  // principal moments in body axes, kg m^2
  Vector3 worldCenterOfMass() const;
  Mat3 InverseInertiaWorld() const;

  // Unity-style damping: each step velocity is divided by (1 + drag * step).
  void SetDrag(float drag);
  float drag() const { return drag_; }
  void SetAngularDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetUseGravity(bool use);
  bool useGravity() const { return useGravity_; }
  void SetContinuous(bool continuous);
  bool continuous() const { return continuous_; }
  // Mass-normalised kinetic energy (J/kg) below which a body may fall asleep; 0 never sleeps.
  void SetSleepThreshold(float joulesPerKilogram);
  float sleepThreshold() const { return sleepThreshold_; }
  bool neverSleeps() const { return !(sleepThreshold_ > 0.0f); }

  // The body's origin (its object's pose), not the centre of mass. Worked out from Bullet's
  // transform once after each change of it.
  Pose pose() const;
  void Teleport(const Pose& pose);
  // Applied at the start of the next step: a kinematic body moves there with the velocity of
  // the move; a dynamic body is placed there keeping its velocity.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  Vector3 velocity() const;  // of the centre of mass, m/s
  void SetVelocity(Vector3 velocity);
  Vector3 angularVelocity() const;  // rad/s about our axes
  void SetAngularVelocity(Vector3 angularVelocity);
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  // Forces act during the next step only. Kinematic and static bodies ignore them.
  void AddForce(Vector3 force, ForceMode mode);
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode);
  void AddTorque(Vector3 torque, ForceMode mode);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  // --- step support
  struct Motion {
    Vector3 velocity;
    Vector3 angularVelocity;
  };
  // End-of-step velocities if only this body's own forces, gravity and damping acted.
  Motion PredictFreeMotion(float step) const { return PredictFreeMotion(step, InverseInertiaWorld()); }
  // The same with the body's InverseInertiaWorld() already at hand.
  Motion PredictFreeMotion(float step, const Mat3& inverseInertiaWorld) const;
  // Velocity this step of a point fixed to the body (a kinematic body: the velocity of its move).
  Vector3 StepPointVelocity(Vector3 worldPoint) const;
  // The collider a Bullet contact or ray hit on one of this body's objects belongs to.
  const PartDesc* ResolvePart(const btCollisionObject* object, int shapePart, int childIndex,
                              const btVector3& worldPoint) const;
  Vector3 preStepVelocity() const { return preStepVelocity_; }
  // The compound of a moving body's solid colliders (null for a lone collider), the collider
  // behind each of its children, and a bit for each layer those colliders are on.
  const btCompoundShape* compound() const { return compound_.get(); }
  const PartDesc& ChildPart(int child) const { return parts_[static_cast<size_t>(childPart_[static_cast<size_t>(child)])]; }
  std::uint32_t compoundLayers() const { return compoundLayers_; }

 private:
  friend class SimWorld;
  struct Standalone;
  // A solid collider's share of the mass properties, while they are worked out.
  struct MassPiece {
    ShapeMass mass;
    Vector3 centre;
    Quaternion rotation;
  };

  void Build();
  void Unbuild();
  void RecomputeMass();
  void ApplyMassToBullet();
  void ApplyDampingToBullet(float step);
  void ApplySleepToBullet();
  void ShiftCenterOfMass(Vector3 newCom);
  void PlaceChildren(Vector3 oldCom);
  int PartIndex(std::uint64_t id) const;
  void ApplyMoves(float step);
  void FlushForces(float step);
  void SyncStandalones();
  void RefreshAabbs();
  void WakeNeighbours();
  void SetBulletPose(const Pose& pose, bool keepInterpolation);
  int ObjectFlags(bool trigger) const;
  Pose CenterFrame(const Pose& origin) const;

  SimWorld& world_;
  BodyKind kind_;
  const void* owner_;
  std::vector<PartDesc> parts_;
  int layer_ = 0;

  float mass_ = 1.0f;
  Vector3 com_;
  Vector3 autoComValue_;
  bool autoCom_ = true;
  Vector3 inertia_{1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f};
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float dampedForStep_ = -1.0f;  // the step length the Bullet damping was computed for
  bool useGravity_ = true;
  bool continuous_ = false;
  float sleepThreshold_ = 0.005f;

  Pose staticPose_;  // the origin of a static body (moving bodies keep theirs in Bullet)
  mutable Pose knownPose_;  // a moving body's origin, while poseKnown_
  mutable bool poseKnown_ = false;
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
  Vector3 stepLinear_, stepAngular_;  // kinematic move velocity this step
  Vector3 preStepVelocity_;

  Vector3 force_, torque_, impulse_, angularImpulse_;  // N, N m, N s, N m s

  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> rigid_;
  std::vector<BuiltShape> childShapes_;
  std::vector<int> childPart_;       // compound child -> part index
  std::uint32_t compoundLayers_ = 0;  // a bit for each layer the compound's children are on
  std::vector<int> concaveChildren_;  // compound children that are triangle meshes
  std::vector<Standalone> standalones_;
  std::vector<MassPiece> massPieces_;  // kept, so a collider resized every step allocates nothing
};

}  // namespace engine::physics
