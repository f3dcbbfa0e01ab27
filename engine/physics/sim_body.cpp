/*
 * Keeps one simulated body in step with its Bullet counterparts. A static body becomes one
 * collision object per part, while a moving one becomes a rigid body framed on the centre of mass
 * plus a separate object for each trigger part. Build creates that set from the parts, kind and
 * pose, and Unbuild tears it down after saving the pose, so larger changes run Unbuild, edit the
 * fields, then Build and put velocities back. Smaller edits patch the live objects and then
 * refresh bounds and wake sleepers. Forces and moves are only collected when requested; ApplyMoves
 * and FlushForces hand them to Bullet for a step.
 */
#include "sim_body.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bullet_convert.h"
#include "object_tags.h"
#include "shape_builder.h"
#include "sim_world.h"

namespace engine::physics {
namespace {

// Keeps the divisions by mass finite: SetMass raises zero and negative masses to this.
constexpr float kMinMass = 1e-7f;  // kilograms
constexpr float kFriction = 0.6f;  // the default surface: no physics materials yet

// Angular velocity that turns `from` into `to` over `seconds`, the short way round.
Vector3 TurnRate(Quaternion from, Quaternion to, float seconds) {
  // A body moved without turning: for the same bits each part of to * Inverse(from) but w
  // cancels to +0 exactly (a product minus the same product), so the general path gives +0
  // too, with or without its root and arc cosine. Parts under 2 cannot overflow the products;
  // a step above 1e-6 s keeps the general path's final scale finite.
  const auto plain = [](float c) { return std::fabs(c) < 2.0f; };
  // memcmp compares bits, so 0 and -0 count as different and simply take the general path below.
  if (std::memcmp(&from, &to, sizeof(Quaternion)) == 0 && plain(from.x) && plain(from.y) && plain(from.z) &&
      plain(from.w) && seconds > 1e-6f && seconds <= 1e30f) {
    return {};
  }
  Quaternion d = (to * Quaternion::Inverse(from)).normalized();
  // q and -q are the same rotation; flipping to w >= 0 keeps the angle within half a turn.
  if (d.w < 0.0f) d = {-d.x, -d.y, -d.z, -d.w};
  // With w the cosine of the half angle, s is its sine and also the length of (x, y, z). The clamp
  // guards against w rounding to just over 1.
  const float s = std::sqrt(std::max(0.0f, 1.0f - d.w * d.w));
  if (s < 1e-6f) return {};
  const float angle = 2.0f * std::acos(std::min(1.0f, d.w));
  // Dividing by s makes the axis unit length. A quarter turn in 0.02 s has s = 0.707 and angle =
  // 1.571, so the result is about 78.5 rad/s along the axis.
  return Vector3{d.x, d.y, d.z} * (angle / (s * seconds));
}

}  // namespace

// A collision object outside the rigid body: a trigger, or any part of a static body. `part`
// indexes parts_, and the object points at `shape` without owning it, so both live in the same
// record.
struct SimBody::Standalone {
  std::unique_ptr<btCollisionObject> object;
  BuiltShape shape;
  int part = -1;
};

SimBody::SimBody(SimWorld& world, BodyKind kind, const Pose& pose, const void* owner)
    : world_(world), kind_(kind), owner_(owner), staticPose_(pose) {
  Build();
}

// Unbuild must run while world_ is still usable, since Bullet's world holds raw pointers to the
// objects destroyed here.
SimBody::~SimBody() {
  for (const PartDesc& p : parts_) world_.ForgetPart(p.key.id);
  Unbuild();
}

// ---------------------------------------------------------------------------------------------
// Building the Bullet side

int SimBody::ObjectFlags(bool trigger) const {
  // A kinematic solid gets kHasBody alone; a trigger on a dynamic body gets all three flags.
  int flags = trigger ? tags::kTrigger : 0;
  if (kind_ != BodyKind::Static) flags |= tags::kHasBody;
  if (kind_ == BodyKind::Dynamic) flags |= tags::kDynamic;
  return flags;
}

// Bullet's body frame sits on the centre of mass with the origin's rotation. An unrotated origin
// at (5, 2, 0) with com_ (0, 1, 0) gives a frame at (5, 3, 0); pose() does the reverse.
Pose SimBody::CenterFrame(const Pose& origin) const {
  return {origin.position + origin.rotation * com_, origin.rotation};
}

// Expects no Bullet objects to exist yet: either a fresh body or one just through Unbuild. The
// mass comes first because com_ decides where the frame and the compound's children go.
void SimBody::Build() {
  poseKnown_ = false;
  btDiscreteDynamicsWorld& dw = world_.dynamics();
  RecomputeMass();
  const Pose origin = staticPose_;
  const bool moving = kind_ != BodyKind::Static;

  if (moving) {
    // One convex collider sitting on the centre of mass needs no compound: Bullet collides the
    // bare shape faster. A compound is built as soon as the centre moves off it.
    int solids = 0, single = -1;
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (parts_[i].isTrigger) continue;
      ++solids;
      single = static_cast<int>(i);
    }
    btCollisionShape* shape = nullptr;
    int tag = -1;
    // Triggers were skipped in the count, so a body with one solid and several triggers can still
    // use the bare shape.
    if (solids == 1) {
      const PartDesc& p = parts_[static_cast<size_t>(single)];
      BuiltShape built = BuildShape(p.shape, kind_ == BodyKind::Dynamic);
      // On a mismatch the shape just built is dropped and the compound loop builds it again.
      if (!built.concave && p.local.position == com_ && p.local.rotation == Quaternion::identity()) {
        shape = built.shape.get();
        // A tag of 0 or more names the part directly in ResolvePart; -1 sends it to the compound's
        // child tables.
        tag = single;
        childShapes_.push_back(std::move(built));
      }
    }
    // Also reached with no solid parts at all; the body then carries an empty compound, so rigid_
    // exists for every moving body.
    if (shape == nullptr) {
      compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(parts_.size()));
      for (size_t i = 0; i < parts_.size(); ++i) {
        const PartDesc& p = parts_[i];
        if (p.isTrigger) continue;
        BuiltShape built = BuildShape(p.shape, kind_ == BodyKind::Dynamic);
        const Pose childLocal{p.local.position - com_, p.local.rotation};
        // Read before the child is added, so the current count is the index the child is about to
        // get.
        if (built.concave) concaveChildren_.push_back(compound_->getNumChildShapes());
        compound_->addChildShape(ToBt(childLocal), built.shape.get());
        // Child indices skip triggers, so they differ from part indices: parts solid, trigger,
        // solid give childPart_ = {0, 2}.
        childPart_.push_back(static_cast<int>(i));
        compoundLayers_ |= 1u << (p.layer & 31);
        // Bullet keeps raw pointers to the child shapes; moving the owner into childShapes_ leaves
        // the shape itself at the same address.
        childShapes_.push_back(std::move(built));
      }
      shape = compound_.get();
    }
    // Zero mass is a placeholder until ApplyMassToBullet. With no motion state, the body's own
    // world transform is the one source of its pose.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape, btVector3(0, 0, 0));
    info.m_startWorldTransform = ToBt(CenterFrame(origin));
    info.m_friction = kFriction;
    rigid_ = std::make_unique<btRigidBody>(info);
    rigid_->setUserPointer(this);
    rigid_->setUserIndex(tag);
    rigid_->setUserIndex2(layer_);
    rigid_->setUserIndex3(ObjectFlags(false));
    rigid_->setFlags(BT_DISABLE_WORLD_GRAVITY);  // gravity is ours to give; no gyroscopic term
    if (kind_ == BodyKind::Kinematic) rigid_->forceActivationState(DISABLE_DEACTIVATION);
    // Must come before addRigidBody, which reads the static and kinematic flags to choose the
    // collision group and whether the body joins the list of non-static ones.
    ApplyMassToBullet();
    ApplySleepToBullet();
    dampedForStep_ = -1.0f;
    dw.addRigidBody(rigid_.get());
    // The new rigid body has no sweep settings, so the stored choice is applied again to the new
    // shape.
    SetContinuous(continuous_);
  }

  for (size_t i = 0; i < parts_.size(); ++i) {
    const PartDesc& p = parts_[i];
    // The solids of a moving body are already in rigid_; a static body has no rigid_, so each of
    // its parts gets an object here.
    if (moving && !p.isTrigger) continue;
    Standalone s;
    s.part = static_cast<int>(i);
    // Nothing here is simulated as a moving mass, so concave meshes may stay triangle soups.
    s.shape = BuildShape(p.shape, false);
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.shape.get());
    s.object->setWorldTransform(ToBt(origin * p.local));
    s.object->setFriction(kFriction);
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (p.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    s.object->setUserPointer(this);
    s.object->setUserIndex(s.part);
    s.object->setUserIndex2(p.layer);
    s.object->setUserIndex3(ObjectFlags(p.isTrigger));
    // Triggers stay awake so they see sleeping bodies; static solids sleep so the world does
    // not refresh their bounds every step.
    s.object->forceActivationState(p.isTrigger || moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    dw.addCollisionObject(s.object.get());
    standalones_.push_back(std::move(s));
  }
}

namespace {

// Sleeping bodies do not notice that what held them went away or moved; wake those whose
// bounds overlap the object's.
void WakeOverlapping(btDiscreteDynamicsWorld& dw, const btCollisionObject& object) {
  struct Waker final : btBroadphaseAabbCallback {
    const btCollisionObject* self = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
      auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (other != self && other->getActivationState() == ISLAND_SLEEPING && !other->isStaticOrKinematicObject()) {
        other->activate(true);
      }
      // Returning true keeps the search going past the first hit.
      return true;
    }
  } waker;
  waker.self = &object;
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  // Without a broadphase entry the object has no stored bounds to test.
  if (proxy == nullptr) return;
  dw.getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

}  // namespace

void SimBody::WakeNeighbours() {
  if (!world_.AnyBodyAsleep()) return;  // nothing to wake: no need to ask the broadphase
  btDiscreteDynamicsWorld& dw = world_.dynamics();
  if (rigid_ != nullptr) WakeOverlapping(dw, *rigid_);
  for (Standalone& s : standalones_) {
    // Triggers hold nothing up, so their leaving or moving need not wake anyone.
    if (!s.object->hasContactResponse()) continue;
    WakeOverlapping(dw, *s.object);
  }
}

void SimBody::Unbuild() {
  poseKnown_ = false;
  btDiscreteDynamicsWorld& dw = world_.dynamics();
  // Has to precede the removals, which take away the broadphase bounds the search needs.
  WakeNeighbours();
  for (Standalone& s : standalones_) dw.removeCollisionObject(s.object.get());
  standalones_.clear();
  if (rigid_ != nullptr) {
    // Saved while the rigid body still exists, so the next Build starts where the simulation left
    // off. pose() subtracts com_, so callers must change com_ after Unbuild, not before.
    staticPose_ = pose();
    dw.removeRigidBody(rigid_.get());
    rigid_.reset();
  }
  // The rigid body pointed at these shapes, so they are released after it has gone.
  compound_.reset();
  childShapes_.clear();
  childPart_.clear();
  compoundLayers_ = 0;
  concaveChildren_.clear();
}

void SimBody::SetKind(BodyKind kind) {
  if (kind == kind_) return;
  // Read before Unbuild destroys the rigid body. A body coming from Static has none and starts at
  // zero.
  const Vector3 v = velocity(), w = angularVelocity();
  Unbuild();
  const bool staticChange = kind == BodyKind::Static || kind_ == BodyKind::Static;
  kind_ = kind;
  // Switching between Dynamic and Kinematic skips both calls; only entering or leaving Static
  // makes them.
  if (staticChange) {
    world_.RefreshMoving();
    world_.VisitAllNextStep();
  }
  Build();
  if (kind_ == BodyKind::Dynamic) {
    rigid_->setLinearVelocity(ToBt(v));
    rigid_->setAngularVelocity(TurnToBt(w));
  }
}

void SimBody::SetParts(std::vector<PartDesc> parts) {
  for (const PartDesc& old : parts_) {
    // Parts are matched by id, so one that stays in the list with a new shape or place is not
    // forgotten.
    const bool kept = std::any_of(parts.begin(), parts.end(), [&](const PartDesc& p) { return p.key.id == old.key.id; });
    if (!kept) world_.ForgetPart(old.key.id);
  }
  // Velocity and sleep state live in the rigid body that Unbuild is about to destroy.
  const Vector3 v = velocity(), w = angularVelocity();
  const bool sleeping = IsSleeping();
  Unbuild();
  parts_ = std::move(parts);
  Build();
  if (kind_ == BodyKind::Dynamic) {
    rigid_->setLinearVelocity(ToBt(v));
    rigid_->setAngularVelocity(TurnToBt(w));
    if (!sleeping) rigid_->activate(true);
  }
}

void SimBody::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  // The layer is stamped on the rigid body in Build, hence the rebuild. SetParts takes its list by
  // value, so passing parts_ hands it a copy. Static bodies skip this because their objects use
  // each part's own layer.
  if (rigid_ != nullptr) SetParts(parts_);
}

// ---------------------------------------------------------------------------------------------
// Mass

void SimBody::RecomputeMass() {
  poseKnown_ = false;  // the centre of mass may move
  float totalVolume = 0.0f;
  Vector3 weighted;
  // A member used as scratch space, so repeated calls can reuse its memory.
  std::vector<MassPiece>& pieces = massPieces_;
  pieces.clear();
  for (const PartDesc& p : parts_) {
    if (p.isTrigger) continue;
    MassPiece piece{ComputeShapeMass(p.shape), {}, p.local.rotation};
    // The shape's centroid, carried into the body's frame by the part's local pose.
    piece.centre = p.local.TransformPoint(piece.mass.centroid);
    totalVolume += piece.mass.volume;
    weighted += piece.centre * piece.mass.volume;
    pieces.push_back(piece);
  }
  // Volumes act as weights, as if every part had the same density. Volume 1 at x = 0 and volume 3
  // at x = 4 put the centre at x = 3. The value is kept even when a manual centre is in use, so
  // the automatic one can be restored later.
  autoComValue_ = totalVolume > 0.0f ? weighted / totalVolume : Vector3{};
  if (autoCom_) com_ = autoComValue_;
  if (pieces.empty()) {
    // From m * (1 + 1) / 12 on each axis: 6 kg gives 1 kg m^2.
    inertia_ = Vector3::one() * (mass_ / 6.0f);  // a body without colliders turns like a 1 m cube
    return;
  }
  Vector3 inertia;
  for (const MassPiece& piece : pieces) {
    // Each piece takes its volume's share of the mass: with volumes 1 and 3, 8 kg splits into 2
    // and 6. totalVolume is above 0 here because no piece has zero volume.
    const float m = mass_ * piece.mass.volume / totalVolume;
    const Mat3 own = Mat3::Rotated(piece.rotation, piece.mass.inertiaPerKilogram * m);
    const Vector3 d = piece.centre - com_;
    // Parallel axis theorem: 2 kg at d = (3, 0, 0) adds 18 to y and z and nothing to x.
    // Off-diagonal terms are dropped, so the body's own axes serve as its principal axes.
    inertia += Vector3{own.m[0][0] + m * (d.y * d.y + d.z * d.z), own.m[1][1] + m * (d.x * d.x + d.z * d.z),
                       own.m[2][2] + m * (d.x * d.x + d.y * d.y)};
  }
  const float floor = mass_ * 1e-6f;  // kg m^2, keeps a point-like body invertible
  inertia_ = {std::max(inertia.x, floor), std::max(inertia.y, floor), std::max(inertia.z, floor)};
}

void SimBody::ApplyMassToBullet() {
  // Static bodies have no rigid body; their mass values stay on our side until a change of kind
  // builds one.
  if (rigid_ == nullptr) return;
  if (kind_ == BodyKind::Dynamic) {
    rigid_->setMassProps(mass_, DiagonalToBt(inertia_));
    rigid_->setGravity(useGravity_ ? ToBt(world_.gravity()) : btVector3(0, 0, 0));
  } else {
    rigid_->setMassProps(0.0f, btVector3(0, 0, 0));
    rigid_->setGravity(btVector3(0, 0, 0));
    // Bullet marks a massless body static; ours is kinematic, and Bullet must keep deriving its
    // velocity from its moves.
    rigid_->setCollisionFlags((rigid_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                              btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  // Bullet keeps a world-space inverse inertia derived from the local one; it must follow the new
  // values.
  rigid_->updateInertiaTensor();
}

void SimBody::SetMass(float kilograms) {
  // NaN and infinity fall back to 1 kg.
  mass_ = std::isfinite(kilograms) ? std::max(kilograms, kMinMass) : 1.0f;
  RecomputeMass();
  ApplyMassToBullet();
}

void SimBody::SetCenterOfMass(Vector3 local) {
  autoCom_ = false;
  ShiftCenterOfMass(local);
}

void SimBody::SetAutomaticCenterOfMass(bool automatic) {
  autoCom_ = automatic;
  // Turning it off leaves the centre where it is; a later change to the parts no longer moves it.
  if (automatic) ShiftCenterOfMass(autoComValue_);
}

void SimBody::ShiftCenterOfMass(Vector3 newCom) {
  poseKnown_ = false;
  const Vector3 delta = newCom - com_;
  // Nothing in Bullet is framed on the centre of a static body, so updating the numbers is enough.
  if (rigid_ == nullptr) {
    com_ = newCom;
    RecomputeMass();
    return;
  }
  if (delta == Vector3{}) return;
  // The body stays where it is: the compound children move the other way, the Bullet frame
  // moves to the new centre, and the velocity becomes that of the new centre.
  const Quaternion rot = pose().rotation;
  // Taken before either path below touches the rigid body.
  const Vector3 v = velocity(), w = angularVelocity();
  if (compound_ == nullptr) {
    // A bare shape cannot sit off its centre: rebuild as a compound around the new one.
    const bool sleeping = IsSleeping();
    // Must run with the old com_, which Unbuild needs to recover the origin from Bullet's frame.
    Unbuild();
    com_ = newCom;
    const bool automatic = autoCom_;
    autoCom_ = false;  // Build must keep the centre just set
    Build();
    autoCom_ = automatic;
    if (kind_ == BodyKind::Dynamic) {
      // With w = (0, 2, 0), no rotation and a shift of (1, 0, 0), the new centre moves (0, 0, -2)
      // m/s faster than the old one.
      rigid_->setLinearVelocity(ToBt(v + Vector3::Cross(w, rot * delta)));
      rigid_->setAngularVelocity(TurnToBt(w));
      if (!sleeping) rigid_->activate(true);
    }
    return;
  }
  // PlaceChildren needs the old centre to know how far to shift the frame.
  const Vector3 oldCom = com_;
  com_ = newCom;
  RecomputeMass();
  PlaceChildren(oldCom);
  if (kind_ == BodyKind::Dynamic) rigid_->setLinearVelocity(ToBt(v + Vector3::Cross(w, rot * delta)));
  RefreshAabbs();
}

// Puts the compound's children where their parts now are around the centre of mass, once the
// parts or the centre moved, and keeps the body's origin where it was (the centre was `oldCom`).
void SimBody::PlaceChildren(Vector3 oldCom) {
  for (size_t c = 0; c < childPart_.size(); ++c) {
    const PartDesc& p = parts_[static_cast<size_t>(childPart_[c])];
    // The false argument postpones the bounds; they are recalculated once after the loop instead
    // of once per child.
    compound_->updateChildTransform(static_cast<int>(c), ToBt(Pose{p.local.position - com_, p.local.rotation}), false);
  }
  compound_->recalculateLocalAabb();
  // If com_ goes from (0, 0, 0) to (0, 1, 0), a child moves from (0, 1, 0) to (0, 0, 0) while the
  // frame moves up by 1 along the body's axes, so the collider stays put in the world.
  if (const Vector3 delta = com_ - oldCom; delta != Vector3{}) {
    poseKnown_ = false;
    const btTransform shift(btQuaternion::getIdentity(), ToBt(delta));
    rigid_->setWorldTransform(rigid_->getWorldTransform() * shift);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms;
    // shifting one alone would look like motion.
    rigid_->setInterpolationWorldTransform(rigid_->getInterpolationWorldTransform() * shift);
  }
  ApplyMassToBullet();
}

// Returns -1 for an unknown id.
int SimBody::PartIndex(std::uint64_t id) const {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].key.id == id) return static_cast<int>(i);
  }
  return -1;
}

// Swaps the shape of a bare single-collider body without a rebuild. All the refusals come before
// the first change, so false leaves the body as it was.
bool SimBody::ReshapePart(const PartDesc& part) {
  const int i = PartIndex(part.key.id);
  if (rigid_ == nullptr || compound_ != nullptr || i < 0 || rigid_->getUserIndex() != i) return false;
  PartDesc& p = parts_[static_cast<size_t>(i)];
  // A mesh is refused because its centroid can move with its shape, and a bare shape has to stay
  // on the centre of mass. The other kinds are centred on their part.
  if (p.isTrigger || part.shape.kind != p.shape.kind || part.shape.kind == ShapeKind::Mesh || !(part.local == p.local)) {
    return false;
  }
  // Done with the old bounds, for bodies that rested on the old shape; the call near the end
  // covers the new ones.
  WakeNeighbours();
  p.shape = part.shape;
  btCollisionShape& shape = *childShapes_.front().shape;
  if (ResizeShape(shape, part.shape)) {
    rigid_->setCollisionShape(&shape);  // as for a new shape: Bullet notes the change
  } else {
    BuiltShape built = BuildShape(part.shape, kind_ == BodyKind::Dynamic);
    rigid_->setCollisionShape(built.shape.get());
    childShapes_.front() = std::move(built);  // the old shape goes once Bullet holds the new one
  }
  RecomputeMass();
  ApplyMassToBullet();
  // The sweep radius and threshold come from the shape's bounds, so they are worked out again.
  SetContinuous(continuous_);
  RefreshAabbs();
  WakeNeighbours();
  if (kind_ == BodyKind::Dynamic) rigid_->activate(true);
  return true;
}

bool SimBody::MoveParts(const std::vector<PartMove>& moves) {
  if (rigid_ == nullptr) return false;
  // Checks the whole list first, so a bad id cannot leave some parts moved and others not. Without
  // a compound only triggers may move, since the bare solid is tied to the body's frame.
  for (const PartMove& m : moves) {
    const int i = PartIndex(m.id);
    if (i < 0 || (compound_ == nullptr && !parts_[static_cast<size_t>(i)].isTrigger)) return false;
  }
  WakeNeighbours();  // what rested on the colliders where they were
  for (const PartMove& m : moves) parts_[static_cast<size_t>(PartIndex(m.id))].local = m.local;
  if (compound_ != nullptr) {
    const Vector3 oldCom = com_;
    // May change com_, hence the copy of the old one just above.
    RecomputeMass();  // an automatic centre of mass follows the colliders
    PlaceChildren(oldCom);
    SetContinuous(continuous_);  // the swept sphere fits the compound's new bounds
  }
  // Comes after PlaceChildren because trigger positions are derived from pose(), which depends on
  // both the frame and com_.
  SyncStandalones();
  RefreshAabbs();
  WakeNeighbours();
  if (kind_ == BodyKind::Dynamic) rigid_->activate(true);
  return true;
}

Vector3 SimBody::worldCenterOfMass() const {
  // Bullet's frame origin is the centre of mass, so no offset is added.
  if (rigid_ != nullptr) return FromBt(rigid_->getWorldTransform().getOrigin());
  return staticPose_.TransformPoint(com_);
}

Mat3 SimBody::InverseInertiaWorld() const {
  if (!isDynamic()) return {};
  // RecomputeMass keeps each moment above zero, so these divisions are finite.
  const Vector3 inv{1.0f / inertia_.x, 1.0f / inertia_.y, 1.0f / inertia_.z};
  return Mat3::Rotated(pose().rotation, inv);
}

// ---------------------------------------------------------------------------------------------
// Settings

void SimBody::SetDrag(float drag) {
  drag_ = std::max(0.0f, drag);
  // No real step equals -1, so the next ApplyDampingToBullet recalculates.
  dampedForStep_ = -1.0f;
}

void SimBody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  dampedForStep_ = -1.0f;
}

void SimBody::ApplyDampingToBullet(float step) {
  // The power functions run only when the step length or a drag value has changed.
  if (rigid_ == nullptr || step == dampedForStep_) return;
  dampedForStep_ = step;
  // Bullet scales velocity by (1 - d)^step; choose d so that equals 1 / (1 + drag * step).
  const auto bulletDamping = [step](float drag) {
    if (drag <= 0.0f) return 0.0f;
    // With drag 2 and a 0.02 s step the wanted factor is 1 / 1.04 = 0.9615; d comes out near
    // 0.859, and (1 - 0.859)^0.02 gives 0.9615 again.
    return 1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step);
  };
  rigid_->setDamping(bulletDamping(drag_), bulletDamping(angularDrag_));
}

void SimBody::SetUseGravity(bool use) {
  useGravity_ = use;
  ApplyMassToBullet();
}

void SimBody::SetContinuous(bool continuous) {
  continuous_ = continuous;
  if (rigid_ == nullptr) return;
  // An empty compound has no extent to size a sphere from, so sweeping is switched off for it too.
  if (!continuous || (compound_ != nullptr && compound_->getNumChildShapes() == 0)) {
    rigid_->setCcdMotionThreshold(0.0f);
    rigid_->setCcdSweptSphereRadius(0.0f);
    return;
  }
  // Sweep a sphere a little smaller than the body's thinnest extent; only moves longer than
  // half of it per step are swept.
  btVector3 lo, hi;
  // The identity transform gives bounds in the body's own axes, so the result does not depend on
  // how it is turned.
  rigid_->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 extent = hi - lo;
  const float thinnest = std::max(1e-3f, std::min({extent.x(), extent.y(), extent.z()}));
  // A thinnest extent of 0.2 m gives a 0.1 m threshold and a 0.08 m sphere radius.
  rigid_->setCcdMotionThreshold(thinnest * 0.5f);
  rigid_->setCcdSweptSphereRadius(thinnest * 0.4f);
}

void SimBody::SetSleepThreshold(float joulesPerKilogram) {
  sleepThreshold_ = std::isfinite(joulesPerKilogram) ? std::max(0.0f, joulesPerKilogram) : 0.0f;
  ApplySleepToBullet();
}

void SimBody::ApplySleepToBullet() {
  if (rigid_ == nullptr || kind_ != BodyKind::Dynamic) return;
  if (neverSleeps()) {
    rigid_->forceActivationState(DISABLE_DEACTIVATION);
    return;
  }
  // Half v squared below the threshold, for speed and for turn rate alike.
  const float speed = std::sqrt(2.0f * sleepThreshold_);
  // A threshold of 0.005 J/kg gives sqrt(0.01) = 0.1, used as m/s and as rad/s.
  rigid_->setSleepingThresholds(speed, speed);
  // Bullet's ordinary setActivationState is ignored in the DISABLE_DEACTIVATION state, so leaving
  // it takes the forced call.
  if (rigid_->getActivationState() == DISABLE_DEACTIVATION) rigid_->forceActivationState(ACTIVE_TAG);
  rigid_->setDeactivationTime(0.0f);
}

// ---------------------------------------------------------------------------------------------
// Pose and velocity

Pose SimBody::pose() const {
  if (rigid_ == nullptr) return staticPose_;
  // The origin is cached until poseKnown_ is cleared. Code that moves Bullet's frame or changes
  // com_ has to clear it, or callers get the old pose.
  if (!poseKnown_) {
    const Pose centre = FromBt(rigid_->getWorldTransform());
    knownPose_ = {centre.position - centre.rotation * com_, centre.rotation};
    poseKnown_ = true;
  }
  return knownPose_;
}

// Puts the body's origin at a new pose and brings triggers and bounds along. With
// `keepInterpolation` the previous transform stays behind, so Bullet sees the change as motion;
// otherwise it is a jump without velocity.
void SimBody::SetBulletPose(const Pose& origin, bool keepInterpolation) {
  poseKnown_ = false;
  staticPose_ = origin;
  if (rigid_ != nullptr) {
    rigid_->setWorldTransform(ToBt(CenterFrame(origin)));
    if (!keepInterpolation) rigid_->setInterpolationWorldTransform(rigid_->getWorldTransform());
  }
  SyncStandalones();
  RefreshAabbs();
}

void SimBody::Teleport(const Pose& origin) {
  WakeNeighbours();
  SetBulletPose(origin, false);
  WakeNeighbours();
  // Moves requested before the teleport are dropped, or the next ApplyMoves would pull the body
  // away again.
  movePosition_.reset();
  moveRotation_.reset();
  if (rigid_ != nullptr && kind_ == BodyKind::Dynamic) rigid_->activate(true);
}

void SimBody::MovePosition(Vector3 position) {
  // Only noted here and carried out by ApplyMoves; a second call before then replaces the first.
  movePosition_ = position;
  if (kind_ == BodyKind::Static) world_.VisitAllNextStep();
}

void SimBody::MoveRotation(Quaternion rotation) {
  moveRotation_ = rotation.normalized();
  if (kind_ == BodyKind::Static) world_.VisitAllNextStep();
}

void SimBody::ApplyMoves(float step) {
  // Cleared on each call, so a step without a move reports a kinematic body as standing still.
  stepLinear_ = {};
  stepAngular_ = {};
  if (!movePosition_ && !moveRotation_) return;
  const Pose from = pose();
  // A move of position alone keeps the current rotation, and the other way round.
  const Pose to{movePosition_.value_or(from.position), moveRotation_.value_or(from.rotation)};
  movePosition_.reset();
  moveRotation_.reset();
  if (kind_ == BodyKind::Kinematic) {
    // Bullet derives the same velocity from the previous pose when the step begins.
    stepLinear_ = (CenterFrame(to).position - CenterFrame(from).position) / step;
    stepAngular_ = TurnRate(from.rotation, to.rotation, step);
    SetBulletPose(to, true);
  } else {
    SetBulletPose(to, false);
    if (rigid_ != nullptr) rigid_->activate(true);
  }
}

Vector3 SimBody::velocity() const { return rigid_ != nullptr ? FromBt(rigid_->getLinearVelocity()) : Vector3{}; }

void SimBody::SetVelocity(Vector3 v) {
  if (kind_ != BodyKind::Dynamic) return;
  rigid_->setLinearVelocity(ToBt(v));
  // Setting zero does not wake a sleeping body.
  if (v != Vector3{}) rigid_->activate(true);
}

Vector3 SimBody::angularVelocity() const {
  return rigid_ != nullptr ? TurnFromBt(rigid_->getAngularVelocity()) : Vector3{};
}

void SimBody::SetAngularVelocity(Vector3 w) {
  if (kind_ != BodyKind::Dynamic) return;
  rigid_->setAngularVelocity(TurnToBt(w));
  if (w != Vector3{}) rigid_->activate(true);
}

Vector3 SimBody::GetPointVelocity(Vector3 worldPoint) const {
  return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 SimBody::StepPointVelocity(Vector3 worldPoint) const {
  if (kind_ == BodyKind::Static) return {};
  // A kinematic body answers with the velocity worked out in ApplyMoves rather than the one held
  // by Bullet.
  if (kind_ == BodyKind::Kinematic) return stepLinear_ + Vector3::Cross(stepAngular_, worldPoint - worldCenterOfMass());
  return GetPointVelocity(worldPoint);
}

// ---------------------------------------------------------------------------------------------
// Forces

void SimBody::AddForce(Vector3 force, ForceMode mode) {
  if (kind_ != BodyKind::Dynamic) return;
  // Everything is stored as newtons or newton-seconds. On a 4 kg body a VelocityChange of 3 m/s is
  // stored as an impulse of 12.
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: force_ += force * mass_; break;
    case ForceMode::Impulse: impulse_ += force; break;
    case ForceMode::VelocityChange: impulse_ += force * mass_; break;
  }
  rigid_->activate(true);
}

void SimBody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  if (kind_ != BodyKind::Dynamic) return;
  AddForce(force, mode);
  const Vector3 arm = worldPoint - worldCenterOfMass();
  // Turns the mass-independent modes into real force before taking the torque, which then goes in
  // as Force or Impulse so the inertia is not applied twice. For 2 kg, an acceleration of 3 along
  // y at arm (1, 0, 0) gives a torque of 6 about z.
  const float scale = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? mass_ : 1.0f;
  AddTorque(Vector3::Cross(arm, force * scale),
            mode == ForceMode::Impulse || mode == ForceMode::VelocityChange ? ForceMode::Impulse : ForceMode::Force);
}

void SimBody::AddTorque(Vector3 torque, ForceMode mode) {
  if (kind_ != BodyKind::Dynamic) return;
  // Acceleration and velocity-change torques go through the inertia in world axes.
  const auto throughInertia = [&](Vector3 t) {
    // Uses the rotation at the time of the call; a later turn does not change torque already
    // stored.
    const Mat3 I = Mat3::Rotated(pose().rotation, inertia_);
    return I * t;
  };
  switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: torque_ += throughInertia(torque); break;
    case ForceMode::Impulse: angularImpulse_ += torque; break;
    case ForceMode::VelocityChange: angularImpulse_ += throughInertia(torque); break;
  }
  rigid_->activate(true);
}

// Estimates the velocities after a step from drag, gravity and the collected forces, without
// contacts, and changes nothing. It must run before FlushForces empties the totals.
SimBody::Motion SimBody::PredictFreeMotion(float step, const Mat3& inverseInertiaWorld) const {
  if (kind_ != BodyKind::Dynamic) return {StepPointVelocity(worldCenterOfMass()), stepAngular_};
  const float linearKeep = 1.0f / (1.0f + drag_ * step);
  const float angularKeep = 1.0f / (1.0f + angularDrag_ * step);
  Motion m;
  // 50 N on 5 kg over 0.02 s adds 0.2 m/s; an impulse is divided by mass alone.
  m.velocity = velocity() * linearKeep + (force_ * step + impulse_) / mass_;
  if (useGravity_) m.velocity += world_.gravity() * step;
  m.angularVelocity = angularVelocity() * angularKeep + inverseInertiaWorld * (torque_ * step + angularImpulse_);
  return m;
}

void SimBody::FlushForces(float step) {
  preStepVelocity_ = kind_ == BodyKind::Kinematic ? stepLinear_ : velocity();
  if (kind_ != BodyKind::Dynamic) return;
  ApplyDampingToBullet(step);
  // Impulses become forces of this one step, so everything reaches Bullet the same way.
  const Vector3 force = force_ + impulse_ / step;
  // An impulse of 3 over a 0.02 s step becomes 150, which adds up to 3 again across that step. The
  // step must not be zero.
  const Vector3 torque = torque_ + angularImpulse_ / step;
  if (force != Vector3{}) rigid_->applyCentralForce(ToBt(force));
  if (torque != Vector3{}) rigid_->applyTorque(TurnToBt(torque));
  // Emptied so that a force acts for one step; a lasting push has to be added again each step.
  force_ = torque_ = impulse_ = angularImpulse_ = {};
}

bool SimBody::IsSleeping() const {
  return rigid_ != nullptr && kind_ == BodyKind::Dynamic && rigid_->getActivationState() == ISLAND_SLEEPING;
}

void SimBody::WakeUp() {
  if (rigid_ != nullptr && kind_ == BodyKind::Dynamic) rigid_->activate(true);
}

void SimBody::Sleep() {
  if (rigid_ == nullptr || kind_ != BodyKind::Dynamic || neverSleeps()) return;
  // Velocities are cleared first so the body does not resume its old motion when woken.
  rigid_->setLinearVelocity(btVector3(0, 0, 0));
  rigid_->setAngularVelocity(btVector3(0, 0, 0));
  rigid_->forceActivationState(ISLAND_SLEEPING);
}

// ---------------------------------------------------------------------------------------------
// Bookkeeping

void SimBody::SyncStandalones() {
  if (kind_ == BodyKind::Static) {
    for (Standalone& s : standalones_) {
      s.object->setWorldTransform(ToBt(staticPose_ * parts_[static_cast<size_t>(s.part)].local));
    }
    return;
  }
  const Pose origin = pose();
  for (Standalone& s : standalones_) {
    const btTransform t = ToBt(origin * parts_[static_cast<size_t>(s.part)].local);
    s.object->setWorldTransform(t);
    // Both transforms are set alike, so no leftover gap reads as movement of the trigger.
    s.object->setInterpolationWorldTransform(t);
  }
}

// Writes the new bounds to the broadphase at once, so overlap searches made before the next step,
// such as WakeNeighbours, find the new place.
void SimBody::RefreshAabbs() {
  btDiscreteDynamicsWorld& dw = world_.dynamics();
  if (rigid_ != nullptr) dw.updateSingleAabb(rigid_.get());
  for (Standalone& s : standalones_) dw.updateSingleAabb(s.object.get());
}

const PartDesc* SimBody::ResolvePart(const btCollisionObject* object, int shapePart, int childIndex,
                                     const btVector3& worldPoint) const {
  const int tagged = object->getUserIndex();
  // Standalone objects and bare shapes carry their part index; one outside the list yields null.
  if (tagged >= 0) return tagged < static_cast<int>(parts_.size()) ? &parts_[static_cast<size_t>(tagged)] : nullptr;
  if (childPart_.empty()) return nullptr;
  // A convex child names itself; a triangle of a concave child names only its triangle.
  int child = shapePart < 0 && childIndex >= 0 && childIndex < static_cast<int>(childPart_.size()) ? childIndex : -1;
  if (child < 0 && !concaveChildren_.empty()) {
    // The first concave child is the fallback. The loop then takes the first one whose world
    // bounds, widened by 5 cm, contain the point, so where bounds overlap the lower index wins.
    child = concaveChildren_.front();
    for (int c : concaveChildren_) {
      btVector3 lo, hi;
      compound_->getChildShape(c)->getAabb(rigid_->getWorldTransform() * compound_->getChildTransform(c), lo, hi);
      const btVector3 slack(0.05f, 0.05f, 0.05f);  // metres
      lo -= slack;
      hi += slack;
      if (worldPoint.x() >= lo.x() && worldPoint.y() >= lo.y() && worldPoint.z() >= lo.z() && worldPoint.x() <= hi.x() &&
          worldPoint.y() <= hi.y() && worldPoint.z() <= hi.z()) {
        child = c;
        break;
      }
    }
  }
  // With no usable hint the first child answers; childPart_ is known not to be empty here.
  if (child < 0) child = 0;
  return &parts_[static_cast<size_t>(childPart_[static_cast<size_t>(child)])];
}

}  // namespace engine::physics
