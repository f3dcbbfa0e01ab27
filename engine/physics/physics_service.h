#pragma once
// The physics of one runtime: the simulation and the components that live in it. Components
// register while they are enabled in an active object; the service keeps the simulation in
// step with them (bodies, which colliders belong to which body, shapes, poses moved by scripts)
// and runs the physics step in the runtime's frame: wheels, one Bullet step, transforms written
// back, then the trigger and collision hooks. It also tells the renderer where bodies set to
// interpolate are drawn between two steps.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/drawn_poses.h"
#include "engine/core/runtime.h"
#include "engine/math/pose.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/wheel_collider.h"
#include "sim_world.h"

namespace engine {
class Collider;
class Transform;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::physics {

class PhysicsService final : public RuntimeService, public DrawnPoseSource {
 public:
  explicit PhysicsService(Runtime& runtime);
  ~PhysicsService() override;

  // The service of the current runtime, created on first use.
  static PhysicsService& Current();

  SimWorld& sim() { return sim_; }
  bool queriesHitTriggers = true;

  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  // After a body's kind changes, its transform is the truth again.
  void BodyKindChanged(Rigidbody& rb);
  // After a body was placed (its transform and its simulated pose set together): the next step
  // keeps the physics moves asked for since, rather than placing it again.
  void BodyTeleported(Rigidbody& rb);

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c);
  Rigidbody* AttachedBody(const Collider& c);

  void AddWheel(WheelCollider& w);
  void RemoveWheel(WheelCollider& w);
  const SimWheel* WheelOf(const WheelCollider& w) {
    ResolveTopology();
    return w.wheelSim_ != nullptr ? *w.wheelSim_ : nullptr;
  }

  // Rebuilds what changed: which body each collider belongs to, and changed shapes.
  void ResolveTopology() {
    if (topologyDirty_ || shapesDirty_ || partsDirty_) ResolveChanges();
  }
  // Also takes over poses that scripts gave transforms since the last step.
  void SyncFromTransforms();

  std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                    QueryTriggerInteraction triggers);

  // One physics step (the runtime calls it in its PhysicsStep phase).
  void Step();

  // A body set to interpolate is drawn between its last two steps, as far as the clock has run
  // into the next one; one set to extrapolate, ahead of its last step by its velocities.
  std::optional<Pose> DrawnMove(const Transform& t) const override;

 private:
  struct BodySlot;
  struct ColliderSlot;
  struct WheelSlot;
  struct PendingTrigger;

  BodySlot* FindBody(const Rigidbody* rb) const;
  ColliderSlot* FindCollider(const Collider* c) const;
  BodySlot* DesiredBody(const Collider& c) const;
  void AttachWheel(WheelSlot& slot, BodySlot* body);
  void RebuildStatic(ColliderSlot& slot);
  void MarkParts(BodySlot& slot);
  void RebuildBodyParts(BodySlot& slot);
  void MoveBodyParts();
  // Reads one collider's transform (and layer, when `layers`) into its slot.
  void SyncCollider(ColliderSlot& c, bool layers);
  // Lists the colliders on bodies and watches the transforms the fixed ones hang from.
  void RefreshColliderLists();
  std::optional<PartDesc> DescribePart(const ColliderSlot& slot, const Pose& relative, Vector3 scale) const;
  void ResolveChanges();  // what ResolveTopology finds to do
  void SyncWheels();
  void WriteBack();
  void Dispatch();

  Runtime& runtime_;
  SimWorld sim_;
  int callbackId_ = 0;
  std::vector<std::unique_ptr<BodySlot>> bodies_;
  std::vector<std::unique_ptr<ColliderSlot>> colliders_;
  std::vector<std::unique_ptr<WheelSlot>> wheels_;
  std::unordered_map<const Rigidbody*, BodySlot*> bodyIndex_;
  std::unordered_map<const Collider*, ColliderSlot*> colliderIndex_;
  std::unordered_map<const Transform*, BodySlot*> transformIndex_;
  bool topologyDirty_ = false;
  bool shapesDirty_ = false;
  bool partsDirty_ = false;
  bool partsMoved_ = false;
  std::vector<SimBody::PartMove> partMoves_;  // kept between steps, so moving parts allocates nothing
  std::uint64_t syncedStamp_ = 0;  // the newest change stamp when transforms were last read
  std::uint64_t syncedLayers_ = 0;  // detail::layerEpoch when every layer was last compared
  // The colliders on bodies, in the order of `colliders_`, and the parent epoch at which the
  // fixed colliders' transforms and their ancestors were watched (Transform::Watch): while
  // none of those changed, a sync reads only the colliders on bodies. Stale after any change
  // of which colliders there are or which body each is on.
  std::vector<ColliderSlot*> bodyColliders_;
  bool colliderListsStale_ = true;
  std::uint64_t watchedParents_ = 0;
  std::vector<PendingTrigger> triggerScratch_;  // the storage of the trigger reports being dispatched
};

}  // namespace engine::physics
