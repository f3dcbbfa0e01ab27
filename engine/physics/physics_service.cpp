/*
 * Keeps a physics simulation in step with the scene's Rigidbody, Collider and WheelCollider
 * components. Components are registered in slots, and changes to them mostly just set dirty flags,
 * which are resolved later in the order topology, shapes, body parts. In the PhysicsStep phase,
 * Step reads moved transforms into the simulation, advances it, writes the new poses back and then
 * calls the trigger and collision hooks. Ray casts run the same reading pass first. Change stamps
 * of the transforms let both skip whatever has not moved, and DrawnMove places bodies between
 * steps for drawing.
 */
#include "physics_service.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "engine/core/drawn_poses.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"

namespace engine::physics {
namespace {

Pose WorldPose(const Transform& t) { return {t.position(), t.rotation()}; }

// The pose of `t` in the frame of its ancestor `root` (metres, the root's scale applied), from
// local values only, so it stays bit-identical while only the root moves.
Pose PoseUnder(const Transform& root, const Transform& t) {
  if (&root == &t) return {};
  Vector3 p = t.localPosition();
  Quaternion q = t.localRotation();
  const Transform* parent = t.parent();
  // Each ancestor below the root applies its scale, then its rotation, then its offset. The root
  // adds only its scale, since its position and rotation are the body's own pose. With a root
  // scaled by 2 and an unrotated child at local (1, 0, 0), the result is (2, 0, 0).
  for (; parent != nullptr && parent != &root; parent = parent->parent()) {
    p = parent->localRotation() * Vector3::Scale(parent->localScale(), p) + parent->localPosition();
    q = parent->localRotation() * q;
  }
  if (parent == &root) p = Vector3::Scale(root.localScale(), p);
  return {p, q.normalized()};
}

// The object's Rigidbody, the one GetComponent<Rigidbody>() finds. Rigidbody is final, so its
// dynamic type tells it apart without a dynamic_cast's walk of each component's class tree: a
// change of topology asks this of every collider's ancestors.
const Rigidbody* BodyComponentOf(const GameObject& go) {
  for (const auto& c : go.components()) {
    if (c != nullptr && typeid(*c) == typeid(Rigidbody)) return static_cast<const Rigidbody*>(c.get());
  }
  return nullptr;
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

BodyKind KindOf(const Rigidbody& rb) { return rb.isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic; }

// DescribePart stores the owner as a const Collider* turned into const void*, so the cast back
// must name that same type. Storing a pointer to a derived class instead could give a different
// address.
Collider* ColliderOf(const PartKey& key) { return const_cast<Collider*>(static_cast<const Collider*>(key.owner)); }

// Where the collider's shape sits in its object's frame, unscaled (a mesh sits on the origin).
Vector3 CenterOf(const Collider& c) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) return box->center();
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) return sphere->center();
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) return capsule->center();
  return {};
}

// A collider's part pose in its body, from its pose under the body's object.
Pose PartLocal(const Collider& c, const Pose& relative, Vector3 scale) {
  // The centre is scaled before it is turned and added. With relative position (3, 0, 0), no
  // rotation, centre (0, 1, 0) and scale 2, the part sits at (3, 2, 0).
  return {relative.position + relative.rotation * Vector3::Scale(CenterOf(c), scale), relative.rotation};
}

}  // namespace

// Each slot keeps the change stamps of the transforms it last read (see Transform), so an
// unchanged transform costs a comparison, not a pose.
struct PhysicsService::BodySlot {
  Rigidbody* rb = nullptr;
  const Transform* transform = nullptr;  // the body's object's, kept so a sync reads it directly
  SimBody* sim = nullptr;
  Pose written;  // the transform's pose when physics last wrote or read it
  std::uint64_t writtenStamp = 0;  // the transform's pose stamp then
  Pose stepFrom;  // `written` before the last step: a drawn body goes from there to `written`
  // WriteBack compares the simulation with this and not with `written`, because `written` has been
  // through the transform and need not be bit-equal to the simulation's pose.
  Pose simPose;  // the body's pose when it was last written to the transform
  int layer = 0;
  bool partsDirty = true;
  bool partsMoved = false;  // a collider moved under the body; its shape stays
};

struct PhysicsService::ColliderSlot {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's object's, kept so a sync reads it directly
  bool placed = false;         // has been given its body (or its own static body)
  BodySlot* body = nullptr;    // attached body; null: static
  SimBody* ownStatic = nullptr;
  Pose pose;                   // static: world pose; attached: pose under its body's object
  Vector3 scale;
  int layer = 0;
  std::uint64_t poseStamp = 0;   // of the transform when `pose` was read (up to its body's object)
  std::uint64_t scaleStamp = 0;  // attached: of the transform's scale when `scale` was read
  bool shapeDirty = true;
  bool moved = false;    // attached: `pose` changed and its body has not had it yet
  bool resized = false;  // attached: ... and `scale` too
};

struct PhysicsService::WheelSlot {
  WheelCollider* wheel = nullptr;
  bool placed = false;
  BodySlot* body = nullptr;
  SimWheel* sim = nullptr;
  Pose under;  // the wheel object's pose under its body's object
  std::uint64_t underStamp = 0;
};

PhysicsService::PhysicsService(Runtime& runtime) : runtime_(runtime) {
  callbackId_ = runtime_.AddPhaseCallback(FramePhase::PhysicsStep, [this] { Step(); });
  runtime_.Service<DrawnPoses>().SetSource(this);
}

// The components can outlive the service, so their pointers back to it and into the simulation are
// cleared here. The drawn-pose source is reset only if it is still this service, so a source set
// later by someone else stays.
PhysicsService::~PhysicsService() {
  runtime_.RemovePhaseCallback(callbackId_);
  if (DrawnPoses* drawn = runtime_.FindService<DrawnPoses>(); drawn != nullptr && drawn->source() == this) {
    drawn->SetSource(nullptr);
  }
  for (auto& w : wheels_) {
    w->wheel->wheelService_ = nullptr;
    w->wheel->wheelSim_ = nullptr;
  }
  for (auto& c : colliders_) c->collider->service_ = nullptr;
  for (auto& b : bodies_) {
    b->rb->service_ = nullptr;
    b->rb->sim_ = nullptr;
  }
}

PhysicsService& PhysicsService::Current() { return Runtime::Get().Service<PhysicsService>(); }

// ---------------------------------------------------------------------------------------------
// Registration

PhysicsService::BodySlot* PhysicsService::FindBody(const Rigidbody* rb) const {
  const auto it = bodyIndex_.find(rb);
  return it != bodyIndex_.end() ? it->second : nullptr;
}

PhysicsService::ColliderSlot* PhysicsService::FindCollider(const Collider* c) const {
  const auto it = colliderIndex_.find(c);
  return it != colliderIndex_.end() ? it->second : nullptr;
}

// A second call for the same body does nothing. The component's stored values are copied into the
// new simulation body, velocities included, so a body that was removed and is added again goes on
// with the velocity RemoveBody saved. The colliders find the new body at the next resolve, through
// topologyDirty_.
void PhysicsService::AddBody(Rigidbody& rb) {
  if (FindBody(&rb) != nullptr) return;
  auto slot = std::make_unique<BodySlot>();
  slot->rb = &rb;
  slot->transform = &rb.transform();
  slot->written = WorldPose(rb.transform());
  slot->writtenStamp = rb.transform().PoseStamp();
  slot->layer = rb.gameObject().layer();
  SimBody& sim = sim_.CreateBody(KindOf(rb), slot->written, &rb);
  slot->sim = &sim;
  rb.sim_ = &sim;
  sim.SetLayer(slot->layer);
  sim.SetMass(rb.mass_);
  sim.SetDrag(rb.drag_);
  sim.SetAngularDrag(rb.angularDrag_);
  sim.SetUseGravity(rb.useGravity_);
  sim.SetContinuous(rb.collisionDetection_ != CollisionDetectionMode::Discrete);
  sim.SetSleepThreshold(rb.sleepThreshold_);
  if (!rb.automaticCenterOfMass_) sim.SetCenterOfMass(rb.centerOfMass_);
  sim.SetVelocity(rb.velocity_);
  sim.SetAngularVelocity(rb.angularVelocity_);
  slot->simPose = sim.pose();
  slot->stepFrom = slot->written;
  // The indices hold raw pointers to the slot. They stay valid when bodies_ grows, because the
  // vector moves only the unique_ptrs and not the slots.
  bodyIndex_[&rb] = slot.get();
  transformIndex_[&rb.transform()] = slot.get();
  MarkParts(*slot);
  bodies_.push_back(std::move(slot));
  topologyDirty_ = true;
}

void PhysicsService::RemoveBody(Rigidbody& rb) {
  BodySlot* slot = FindBody(&rb);
  if (slot == nullptr) return;
  rb.velocity_ = slot->sim->velocity();
  rb.angularVelocity_ = slot->sim->angularVelocity();
  rb.centerOfMass_ = slot->sim->centerOfMass();
  for (auto& c : colliders_) {
    if (c->body == slot) {
      c->body = nullptr;
      // Clearing `placed` makes ResolveChanges treat the collider as new. Otherwise a collider
      // with no other body above it would compare null with null, be skipped, and never get its
      // own static body.
      c->placed = false;
    }
  }
  colliderListsStale_ = true;
  for (auto& w : wheels_) {
    if (w->body != slot) continue;
    // The wheel is destroyed before the body it was created on.
    AttachWheel(*w, nullptr);
    w->placed = false;
  }
  sim_.DestroyBody(*slot->sim);
  rb.sim_ = nullptr;
  bodyIndex_.erase(&rb);
  // Another body on the same object may have taken over this entry since, so it is erased only
  // while it still points to this slot.
  if (const auto it = transformIndex_.find(&rb.transform()); it != transformIndex_.end() && it->second == slot) {
    transformIndex_.erase(it);
  }
  std::erase_if(bodies_, [slot](const std::unique_ptr<BodySlot>& b) { return b.get() == slot; });
  topologyDirty_ = true;
}

void PhysicsService::BodyKindChanged(Rigidbody& rb) {
  // Takes the present simulation pose as already written, so the change of kind alone does not
  // make WriteBack move the transform.
  if (BodySlot* slot = FindBody(&rb)) slot->simPose = slot->sim->pose();
}

// Expects the transform and the simulation body to be placed already, and only records their
// poses. With the new pose and stamp on record, the next sync does not teleport the body a second
// time.
void PhysicsService::BodyTeleported(Rigidbody& rb) {
  if (BodySlot* slot = FindBody(&rb)) {
    slot->written = WorldPose(rb.transform());
    slot->writtenStamp = rb.transform().PoseStamp();
    slot->stepFrom = slot->written;  // drawn where it was placed, with no streak from before
    slot->simPose = slot->sim->pose();
  }
}

void PhysicsService::AddCollider(Collider& c) {
  if (FindCollider(&c) != nullptr) return;
  auto slot = std::make_unique<ColliderSlot>();
  slot->collider = &c;
  slot->transform = &c.transform();
  colliderIndex_[&c] = slot.get();
  colliders_.push_back(std::move(slot));
  topologyDirty_ = true;
  colliderListsStale_ = true;
}

void PhysicsService::RemoveCollider(Collider& c) {
  ColliderSlot* slot = FindCollider(&c);
  if (slot == nullptr) return;
  if (slot->body != nullptr) MarkParts(*slot->body);
  if (slot->ownStatic != nullptr) sim_.DestroyBody(*slot->ownStatic);
  colliderIndex_.erase(&c);
  std::erase_if(colliders_, [slot](const std::unique_ptr<ColliderSlot>& s) { return s.get() == slot; });
  colliderListsStale_ = true;
}

void PhysicsService::ColliderChanged(Collider& c) {
  if (ColliderSlot* slot = FindCollider(&c)) {
    slot->shapeDirty = true;
    shapesDirty_ = true;
  }
}

Rigidbody* PhysicsService::AttachedBody(const Collider& c) {
  ResolveTopology();
  const ColliderSlot* slot = FindCollider(&c);
  return slot != nullptr && slot->body != nullptr ? slot->body->rb : nullptr;
}

void PhysicsService::AddWheel(WheelCollider& w) {
  for (const auto& s : wheels_) {
    if (s->wheel == &w) return;
  }
  auto slot = std::make_unique<WheelSlot>();
  slot->wheel = &w;
  // The component points at the slot's `sim` field, not at the wheel itself, so it sees every
  // later attach and detach, null included. This needs the slot to stay at one address, which the
  // unique_ptr gives.
  w.wheelSim_ = &slot->sim;
  wheels_.push_back(std::move(slot));
  topologyDirty_ = true;
}

void PhysicsService::RemoveWheel(WheelCollider& w) {
  for (auto& s : wheels_) {
    if (s->wheel == &w) AttachWheel(*s, nullptr);
  }
  w.wheelSim_ = nullptr;
  std::erase_if(wheels_, [&](const std::unique_ptr<WheelSlot>& s) { return s->wheel == &w; });
}

// Does nothing when the wheel already hangs on this body; otherwise the old simulation wheel is
// destroyed and a new one made. A null body just detaches it. Resetting underStamp makes
// SyncWheels read the mount pose again for the new body.
void PhysicsService::AttachWheel(WheelSlot& slot, BodySlot* body) {
  if (slot.sim != nullptr && slot.body == body) return;
  if (slot.sim != nullptr) sim_.DestroyWheel(*slot.sim);
  slot.sim = nullptr;
  slot.body = body;
  slot.underStamp = 0;
  if (body != nullptr) slot.sim = &sim_.CreateWheel(*body->sim, {slot.wheel, slot.wheel->instanceId()});
}

// ---------------------------------------------------------------------------------------------
// Keeping the simulation in step with the objects

PhysicsService::BodySlot* PhysicsService::DesiredBody(const Collider& c) const {
  for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
    if (const Rigidbody* rb = BodyComponentOf(t->gameObject())) return FindBody(rb);
  }
  return nullptr;
}

// Bakes the scale into the shape, which is why a change of scale needs a new description and a
// plain move does not. Returns nothing for a mesh collider without a mesh or for a collider of
// another type, and the rebuild functions then leave the part out.
std::optional<PartDesc> PhysicsService::DescribePart(const ColliderSlot& slot, const Pose& relative,
                                                     Vector3 scale) const {
  const Collider& c = *slot.collider;
  PartDesc p;
  p.isTrigger = c.isTrigger();
  p.layer = c.gameObject().layer();
  p.key = {static_cast<const void*>(&c), c.instanceId()};
  const Vector3 a = Abs(scale);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    p.shape.kind = ShapeKind::Box;
    p.shape.size = Vector3::Scale(Abs(box->size()), a);
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    p.shape.kind = ShapeKind::Sphere;
    // A sphere cannot be stretched, so the largest axis scale counts: radius 0.5 under scale (1,
    // 2, -3) gives 1.5.
    p.shape.radius = std::fabs(sphere->radius()) * std::max({a.x, a.y, a.z});
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
    const int axis = capsule->direction();
    p.shape.kind = ShapeKind::Capsule;
    p.shape.direction = axis;
    // The radius takes the larger of the two scales across the capsule's axis, the height the
    // scale along it. For direction 1, radius 0.5, height 2 and scale (1, 3, 2), the radius
    // becomes 1 and the height 6.
    const float across = axis == 0 ? std::max(a.y, a.z) : (axis == 2 ? std::max(a.x, a.y) : std::max(a.x, a.z));
    const float along = axis == 0 ? a.x : (axis == 2 ? a.z : a.y);
    p.shape.radius = std::fabs(capsule->radius()) * across;
    p.shape.height = std::fabs(capsule->height()) * along;
  } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
    const CollisionMesh* source = mesh->sharedMesh();
    if (source == nullptr) return std::nullopt;
    // Vertices and indices are copied in full each time the part is described, so rebuilding a
    // body with a large mesh is costly. Copies of the PartDesc share this one block.
    auto data = std::make_shared<MeshData>();
    data->vertices = source->vertices;
    data->indices = source->triangles;
    p.shape.kind = ShapeKind::Mesh;
    p.shape.mesh = std::move(data);
    // Unlike the other shapes, a mesh keeps the sign of the scale, so a mirrored object gets a
    // mirrored mesh.
    p.shape.meshScale = scale;
    p.shape.convex = mesh->convex();
  } else {
    return std::nullopt;
  }
  p.local = PartLocal(c, relative, scale);
  return p;
}

// The static body itself takes the collider's world pose, so the part is described with an
// identity relative pose. An existing body is kept and gets new parts; when there is no shape to
// describe, it stays with an empty list.
void PhysicsService::RebuildStatic(ColliderSlot& slot) {
  const Transform& t = slot.collider->transform();
  slot.pose = WorldPose(t);
  slot.poseStamp = t.PoseStamp();
  slot.scale = t.lossyScale();
  slot.layer = slot.collider->gameObject().layer();
  const std::optional<PartDesc> part = DescribePart(slot, {}, slot.scale);
  if (slot.ownStatic == nullptr) slot.ownStatic = &sim_.CreateBody(BodyKind::Static, slot.pose);
  slot.ownStatic->Teleport(slot.pose);
  std::vector<PartDesc> parts;
  if (part) parts.push_back(*part);
  slot.ownStatic->SetParts(std::move(parts));
}

// Sets the body's own flag and the service's together. ResolveChanges looks at the bodies only
// when the service's flag is set, so a body flagged alone would wait for some other change.
void PhysicsService::MarkParts(BodySlot& body) {
  body.partsDirty = true;
  partsDirty_ = true;
}

void PhysicsService::RebuildBodyParts(BodySlot& body) {
  body.partsDirty = false;
  body.partsMoved = false;
  const Transform& root = body.rb->transform();
  std::vector<PartDesc> parts;
  for (auto& c : colliders_) {
    if (c->body != &body) continue;
    const Transform& t = c->collider->transform();
    c->pose = PoseUnder(root, t);
    // The stamp is taken only up to the body's object, so moving the whole body does not make its
    // parts look changed.
    c->poseStamp = t.PoseStamp(&root);
    c->scale = t.lossyScale();
    c->scaleStamp = t.ScaleStamp();
    c->layer = c->collider->gameObject().layer();
    // Pose, scale and layer have just been read afresh, so earlier pending changes of this
    // collider are covered and must not be applied again.
    c->shapeDirty = false;
    c->moved = false;
    c->resized = false;
    if (std::optional<PartDesc> part = DescribePart(*c, c->pose, c->scale)) parts.push_back(std::move(*part));
  }
  body.sim->SetParts(std::move(parts));
}

// The three stages must run in this order, since each can raise the flag of the next. For a static
// collider that gains a body, the first stage drops its static body and marks its shape, the
// second marks the body's parts, and the third rebuilds them. Several changed colliders on one
// body cost a single rebuild.
void PhysicsService::ResolveChanges() {
  if (topologyDirty_) {
    topologyDirty_ = false;
    colliderListsStale_ = true;
    for (auto& c : colliders_) {
      BodySlot* want = DesiredBody(*c->collider);
      if (c->placed && want == c->body) continue;
      // The body being left must drop the part as well, so it is marked before c->body is
      // overwritten.
      if (c->placed && c->body != nullptr) MarkParts(*c->body);
      // A collider that joins a body gives up its static body, or it would be in the simulation
      // twice. In the other direction, RebuildStatic makes the static body in the next stage.
      if (want != nullptr && c->ownStatic != nullptr) {
        sim_.DestroyBody(*c->ownStatic);
        c->ownStatic = nullptr;
      }
      c->placed = true;
      c->body = want;
      c->shapeDirty = true;
      shapesDirty_ = true;
    }
    for (auto& w : wheels_) {
      BodySlot* want = nullptr;
      for (const Transform* t = &w->wheel->transform(); t != nullptr && want == nullptr; t = t->parent()) {
        if (const Rigidbody* rb = BodyComponentOf(t->gameObject())) {
          want = FindBody(rb);
          break;
        }
      }
      w->placed = true;
      AttachWheel(*w, want);
    }
  }
  if (shapesDirty_) {
    shapesDirty_ = false;
    for (auto& c : colliders_) {
      if (!c->shapeDirty) continue;
      c->shapeDirty = false;
      if (c->body != nullptr) {
        MarkParts(*c->body);
      } else {
        RebuildStatic(*c);
      }
    }
  }
  if (partsDirty_) {
    partsDirty_ = false;
    for (auto& b : bodies_) {
      if (b->partsDirty) RebuildBodyParts(*b);
    }
  }
}

void PhysicsService::SyncFromTransforms() {
  ResolveTopology();
  // Nothing moved, turned, scaled or changed layer since the last look: nothing to read.
  if (syncedStamp_ == detail::lastChangeStamp) return;
  // Every layer kept here was read after the last layer change, or its shape is rebuilt (which
  // reads it again): layers are compared only when some object's layer changed since.
  const bool layersMoved = syncedLayers_ != detail::layerEpoch;
  for (auto& b : bodies_) {
    const Transform& t = *b->transform;
    if (const std::uint64_t stamp = t.PoseStamp(); stamp != b->writtenStamp) {
      b->writtenStamp = stamp;
      const Pose now = WorldPose(t);
      // A new stamp does not prove a new pose, for example when an object was moved and put back.
      // Only a real difference teleports the body.
      if (!(now == b->written)) {
        b->sim->Teleport(now);
        b->written = now;
        b->simPose = b->sim->pose();
      }
    }
    if (!layersMoved) continue;
    const int layer = b->rb->gameObject().layer();
    if (layer != b->layer) {
      b->layer = layer;
      b->sim->SetLayer(layer);
    }
  }
  // The fixed colliders are read only when something they hang from changed since the last
  // read (or their layers may have).
  bool allColliders = layersMoved || detail::lastWatchedChange > syncedStamp_;
  if (colliderListsStale_ || watchedParents_ != detail::parentEpoch) {
    RefreshColliderLists();
    allColliders = true;  // changes from before the watch were not recorded
  }
  if (allColliders) {
    for (auto& c : colliders_) SyncCollider(*c, layersMoved);
  } else {
    for (ColliderSlot* c : bodyColliders_) SyncCollider(*c, false);
  }
  // Handles the shapes SyncCollider has just marked before the parts are moved. A body rebuilt
  // here has its partsMoved flag cleared, so MoveBodyParts passes it by.
  ResolveTopology();
  MoveBodyParts();
  syncedStamp_ = detail::lastChangeStamp;
  syncedLayers_ = detail::layerEpoch;
}

// Picks the cheapest way to pass on a change. A part that moved or was scaled under its body is
// flagged for MoveBodyParts, and a static collider that only moved is teleported at once. A new
// layer, or a new scale on a static collider, marks the shape for a rebuild.
void PhysicsService::SyncCollider(ColliderSlot& c, bool layers) {
  const Transform& t = *c.transform;
  bool changed = layers && c.collider->gameObject().layer() != c.layer;
  if (c.body != nullptr) {
    const Transform& root = *c.body->transform;
    const std::uint64_t pose = t.PoseStamp(&root), scale = t.ScaleStamp();
    if (pose != c.poseStamp || scale != c.scaleStamp) {
      // The stamps only hint at a change, so the values are compared too. After a layer change the
      // move is not flagged, because the rebuild reads pose and scale again anyway.
      const bool rescaled = !(t.lossyScale() == c.scale);
      c.poseStamp = pose;
      c.scaleStamp = scale;
      // Moved, turned or scaled under its body, nothing else: the body takes it in place.
      if (const Pose now = PoseUnder(root, t); !changed && (rescaled || !(now == c.pose))) {
        c.pose = now;
        c.moved = true;
        if (rescaled) {
          c.scale = t.lossyScale();
          c.resized = true;
        }
        c.body->partsMoved = true;
        partsMoved_ = true;
      }
    }
  } else if (const std::uint64_t stamp = t.PoseStamp(); stamp != c.poseStamp) {
    changed = changed || !(t.lossyScale() == c.scale);
    if (!changed && c.ownStatic != nullptr) {
      const Pose now = WorldPose(t);
      if (!(now == c.pose)) {
        c.ownStatic->Teleport(now);
        c.pose = now;
      }
    }
    c.poseStamp = stamp;
  }
  if (changed) {
    c.shapeDirty = true;
    shapesDirty_ = true;
  }
}

// Splits the colliders by how their changes are noticed. Those on a body are looked at in every
// sync that gets past the stamp check. For static ones, each transform up to the top of the
// hierarchy is watched instead, so a new parent makes these watches out of date; watchedParents_
// records the parent epoch they belong to.
void PhysicsService::RefreshColliderLists() {
  bodyColliders_.clear();
  for (auto& c : colliders_) {
    if (c->body != nullptr) {
      bodyColliders_.push_back(c.get());
      continue;
    }
    for (const Transform* t = c->transform; t != nullptr; t = t->parent()) t->Watch();
  }
  colliderListsStale_ = false;
  watchedParents_ = detail::parentEpoch;
}

// Tries to move or reshape the changed parts inside the existing body, and rebuilds its whole part
// list only when the simulation refuses or a part can no longer be described.
void PhysicsService::MoveBodyParts() {
  if (!partsMoved_) return;
  partsMoved_ = false;
  for (auto& b : bodies_) {
    if (!b->partsMoved) continue;
    b->partsMoved = false;
    partMoves_.clear();
    bool inPlace = true;
    for (auto& c : colliders_) {
      if (c->body != b.get() || !c->moved) continue;
      c->moved = false;
      if (std::exchange(c->resized, false)) {
        const std::optional<PartDesc> part = DescribePart(*c, c->pose, c->scale);
        // After one failure the remaining reshapes are skipped, since the rebuild below describes
        // every part of the body again.
        inPlace = inPlace && part && b->sim->ReshapePart(*part);
        continue;
      }
      partMoves_.push_back({c->collider->instanceId(), PartLocal(*c->collider, c->pose, c->scale)});
    }
    if (!inPlace || (!partMoves_.empty() && !b->sim->MoveParts(partMoves_))) RebuildBodyParts(*b);
  }
}

// Copies settings and inputs from the components before each step, so a value set on a
// WheelCollider takes effect at the next step. Wheels without a body have no simulation wheel and
// are skipped.
void PhysicsService::SyncWheels() {
  for (auto& w : wheels_) {
    if (w->sim == nullptr) continue;
    const WheelCollider& wc = *w->wheel;
    WheelSettings& s = w->sim->settings;
    s.radius = wc.radius_;
    s.suspensionDistance = wc.suspensionDistance_;
    s.mass = wc.mass_;
    s.dampingRate = wc.wheelDampingRate_;
    s.spring = wc.suspensionSpring_;
    s.forward = wc.forwardFriction_;
    s.sideways = wc.sidewaysFriction_;
    const Transform& root = w->body->rb->transform();
    // Zero is the "not read yet" mark left by AttachWheel, so a transform whose own stamp is 0 is
    // read each time instead of being taken for unchanged.
    if (const std::uint64_t stamp = wc.transform().PoseStamp(&root); stamp != w->underStamp || stamp == 0) {
      w->under = PoseUnder(root, wc.transform());
      w->underStamp = stamp;
    }
    s.mount = {w->under.position + w->under.rotation * wc.center_, w->under.rotation};
    s.groundMask = sim_.CollisionMask(wc.gameObject().layer());
    WheelInput& in = w->sim->input;
    in.motorTorque = wc.motorTorque_;
    in.brakeTorque = wc.brakeTorque_;
    in.steerAngle = wc.steerAngle_;
  }
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsService::Step() {
  SyncFromTransforms();
  // Taken after the sync, so a body that a script has just moved is drawn from its new place and
  // does not slide there from the old one.
  for (auto& b : bodies_) b->stepFrom = b->written;
  SyncWheels();
  sim_.Step(runtime_.time().fixedDeltaTime);
  WriteBack();
  Dispatch();
}

void PhysicsService::WriteBack() {
  // What the bodies write here is known: when nothing else changed since the last look, the
  // next one has nothing to read.
  const bool inStep = syncedStamp_ == detail::lastChangeStamp;
  for (auto& b : bodies_) {
    const Pose p = b->sim->pose();
    if (p == b->simPose) continue;  // asleep, or kinematic and not moved
    b->simPose = p;
    Transform& t = b->rb->transform();
    t.SetPositionAndRotation(p.position, p.rotation);
    // Read back from the transform instead of storing `p`: going through a parent can round the
    // values, and the next sync would take the difference for a scripted move and teleport the
    // body.
    b->written = WorldPose(t);
    b->writtenStamp = t.PoseStamp();
  }
  if (inStep) syncedStamp_ = detail::lastChangeStamp;
}

// Returns the world-space move that carries the object from its pose after the last step to the
// pose to draw. Nothing is returned when the transform has no body, interpolation is off, a script
// has moved it, or the fixed time step is not positive; the transform itself is never changed.
std::optional<Pose> PhysicsService::DrawnMove(const Transform& t) const {
  const auto it = transformIndex_.find(&t);
  if (it == transformIndex_.end()) return std::nullopt;
  const BodySlot& b = *it->second;
  const RigidbodyInterpolation mode = b.rb->interpolation();
  if (mode == RigidbodyInterpolation::None) return std::nullopt;
  // A transform a script moved since the last step is drawn where the script put it.
  if (t.PoseStamp() != b.writtenStamp && !(WorldPose(t) == b.written)) return std::nullopt;
  const TimeState& time = runtime_.time();
  if (!(time.fixedDeltaTime > 0.0f)) return std::nullopt;
  // How far the clock has run into the next step, 0..1.
  const float into = std::clamp(static_cast<float>(time.fixedAccumulator / static_cast<double>(time.fixedDeltaTime)), 0.0f, 1.0f);
  Pose drawn;
  // With a fixed step of 0.02 s and 0.005 s accumulated, `into` is 0.25. Interpolate then draws a
  // quarter of the way from stepFrom to written, one step behind the simulation; the other mode
  // carries the last pose 0.005 s ahead.
  if (mode == RigidbodyInterpolation::Interpolate) {
    drawn = Pose::Lerp(b.stepFrom, b.written, into);
  } else {
    const float ahead = into * time.fixedDeltaTime;  // seconds past the last step
    const Vector3 spin = b.sim->angularVelocity() * Mathf::Rad2Deg;
    // The velocity is taken at the object's origin, which need not be the centre of mass, so a
    // spinning body's origin also swings as it should. With no spin there is no axis to turn
    // about, and the rotation is kept.
    drawn.position = b.written.position + b.sim->GetPointVelocity(b.written.position) * ahead;
    drawn.rotation = spin.sqrMagnitude() > 0.0f
                         ? (Quaternion::AngleAxis(spin.magnitude() * ahead, spin) * b.written.rotation).normalized()
                         : b.written.rotation;
  }
  // Undoes the written pose, then applies the drawn one. Without rotation, written at x = 2 and
  // drawn at x = 1.5 gives a move of -0.5 along x.
  return drawn * b.written.Inverse();
}

namespace {

// Holds Refs so that a collider destroyed by an earlier hook can be noticed before the next call
// uses it.
struct PendingCollision {
  Ref<Collider> a, b;
  CollisionReport report;
};

std::uint32_t HookOf(TriggerPhase phase) {
  switch (phase) {
    case TriggerPhase::Enter: return Hook::OnTriggerEnter;
    case TriggerPhase::Stay: return Hook::OnTriggerStay;
    case TriggerPhase::Exit: return Hook::OnTriggerExit;
  }
  return Hook::OnTriggerEnter;
}

}  // namespace

struct PhysicsService::PendingTrigger {
  TriggerPhase phase;
  Ref<Collider> a, b;
};

// Calls the trigger hooks first, then the collision hooks, and tells both sides of each pair.
// Hooks can destroy objects, so the Refs are tested again before each call. The report is copied
// first, because a hook that steps the physics would replace it.
void PhysicsService::Dispatch() {
  const StepReport& report = sim_.lastReport();
  if (report.triggers.empty() && report.collisionEnters.empty()) return;
  // Taken before any hook runs: hooks may add, remove or destroy colliders. The lists' storage
  // is kept from step to step (a hook that steps the physics again gets lists of its own).
  std::vector<PendingTrigger> triggers = std::move(triggerScratch_);
  triggers.clear();
  for (const TriggerReport& t : report.triggers) triggers.push_back({t.phase, ColliderOf(t.a), ColliderOf(t.b)});
  std::vector<PendingCollision> collisions;
  collisions.reserve(report.collisionEnters.size());
  for (const CollisionReport& c : report.collisionEnters) collisions.push_back({ColliderOf(c.a), ColliderOf(c.b), c});

  // Looks the body up as last resolved, without AttachedBody, which would resolve pending changes
  // in the middle of the dispatch. A collider already removed gives null.
  const auto bodyOf = [this](const Collider& c) -> Rigidbody* {
    const ColliderSlot* slot = FindCollider(&c);
    return slot != nullptr && slot->body != nullptr ? slot->body->rb : nullptr;
  };
  // A report goes to the collider's object and to its body's object when that is another one.
  struct Receivers {
    std::array<Ref<GameObject>, 2> objects;
    size_t count = 1;
    const Ref<GameObject>* begin() const { return objects.data(); }
    const Ref<GameObject>* end() const { return objects.data() + count; }
  };
  // A collider on a child of its body's object yields two receivers, the child first and then the
  // body's object; one on the body's own object yields a single receiver, so no hook runs twice.
  const auto receivers = [&](const Collider& c) {
    Receivers out;
    out.objects[0] = Ref<GameObject>(&c.gameObject());
    if (Rigidbody* rb = bodyOf(c); rb != nullptr && &rb->gameObject() != &c.gameObject()) {
      out.objects[1] = Ref<GameObject>(&rb->gameObject());
      out.count = 2;
    }
    return out;
  };

  for (const PendingTrigger& t : triggers) {
    if (!t.a || !t.b) continue;
    const std::uint32_t hook = HookOf(t.phase);
    const auto call = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
      for (const Ref<GameObject>& go : receivers(*self)) {
        if (!go || !other) return;
        go->ForEachWithHook(hook, [&](Component& comp) {
          if (!other) return;
          if (t.phase == TriggerPhase::Enter) comp.OnTriggerEnter(*other);
          if (t.phase == TriggerPhase::Stay) comp.OnTriggerStay(*other);
          if (t.phase == TriggerPhase::Exit) comp.OnTriggerExit(*other);
        });
      }
    };
    call(t.a, t.b);
    // The hooks of the first call may have destroyed either collider, so both are tested again
    // before the other side is told.
    if (t.a && t.b) call(t.b, t.a);
  }

  for (const PendingCollision& p : collisions) {
    // The report is written from A's side, so for B the normals are negated and the velocities
    // swapped. With A moving at (5, 0, 0) and B at rest, A is told a relative velocity of (-5, 0,
    // 0) and B (5, 0, 0).
    const auto call = [&](const Ref<Collider>& self, const Ref<Collider>& other, bool selfIsA) {
      for (const Ref<GameObject>& go : receivers(*self)) {
        if (!go || !self || !other) return;
        go->ForEachWithHook(Hook::OnCollisionEnter, [&](Component& comp) {
          if (!self || !other) return;
          Collision col;
          col.collider = other.get();
          col.rigidbody = bodyOf(*other);
          // The other side is named by its body's object when it has a body, otherwise by the
          // collider's own object; `transform` follows the same choice.
          col.gameObject = col.rigidbody != nullptr ? &col.rigidbody->gameObject() : &other->gameObject();
          col.transform = &col.gameObject->transform();
          const Vector3 vSelf = selfIsA ? p.report.velocityA : p.report.velocityB;
          const Vector3 vOther = selfIsA ? p.report.velocityB : p.report.velocityA;
          col.relativeVelocity = vOther - vSelf;
          for (const ContactSample& s : p.report.contacts) {
            const Vector3 n = selfIsA ? s.normal : -s.normal;
            col.contacts.push_back({s.point, n, s.separation, self.get(), other.get()});
            // Adds up the impulses along the contact normals: two contacts with normal (0, 1, 0)
            // and impulses 2 and 3 give A (0, 5, 0) and B (0, -5, 0).
            col.impulse += n * s.impulse;
          }
          comp.OnCollisionEnter(col);
        });
      }
    };
    if (!p.a || !p.b) continue;
    call(p.a, p.b, true);
    if (p.a && p.b) call(p.b, p.a, false);
  }
  // Clearing drops the Refs but keeps the capacity, which is handed back for the next step.
  triggers.clear();
  triggerScratch_ = std::move(triggers);
}

// ---------------------------------------------------------------------------------------------
// Queries

std::optional<RaycastHit> PhysicsService::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                  std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  // Brings in transforms changed since the last step, so a ray cast right after a script moves an
  // object meets it at its new place.
  SyncFromTransforms();
  RayQuery q;
  q.origin = origin;
  q.direction = direction;
  q.maxDistance = maxDistance;
  q.layerMask = layerMask;
  // Collide and Ignore override the service-wide flag; only UseGlobal consults queriesHitTriggers.
  q.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                  (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  const std::optional<RayHit> hit = sim_.Raycast(q);
  if (!hit) return std::nullopt;
  RaycastHit out;
  out.point = hit->point;
  out.normal = hit->normal;
  out.distance = hit->distance;
  out.collider = ColliderOf(hit->collider);
  if (const ColliderSlot* slot = FindCollider(out.collider); slot != nullptr && slot->body != nullptr) {
    out.rigidbody = slot->body->rb;
  }
  // For a collider attached to a body this is the body's transform, not the collider's own, which
  // can still be reached through out.collider.
  out.transform = out.rigidbody != nullptr ? &out.rigidbody->transform() : &out.collider->transform();
  return out;
}

}  // namespace engine::physics
