#pragma once
// Bare Bullet worlds built from the level being played: the yardsticks one level frame is
// measured against. Both take the level's colliders as they are when built; Bullet's frame is
// right-handed, so Z is mirrored as the engine does.
//
//  - DroppedChairWorld (the first yardstick): the level's solid colliders as static bodies and
//    the chair's solid colliders as one compound body that falls on the course and rests there.
//    It steps a body lying in contact with the ground, which the game's chair never is, and
//    casts no wheel rays.
//
// The level's other bodies (movers, rolls, a cannon's balls) are each one compound of their
// solid colliders: a dynamic one of its mass, a kinematic one.
//  - DroppedChairWorld takes them where they are when it is built, kinematic ones standing still.
//  - RideHeightWorld (the fair yardstick): what the game's physics asks of Bullet in a step of
//    driving. Every collider without a body as a static object (triggers as no-response
//    objects), as the engine keeps them: solids sleeping so their bounds are not refreshed,
//    triggers awake so they see sleeping bodies (Bullet refreshes their bounds each step); the
//    chair's solid colliders as one dynamic compound about its centre of mass, with the engine's
//    swept-sphere settings; the chair's triggers as kinematic objects that follow it; the other
//    bodies the game has at that step (a cannon's ball joins when the game fires it and leaves
//    when the game destroys it); four wheel rays per step, Bullet's closest-hit ray test down
//    each wheel's suspension, skipping the chair and triggers; then one world step. No wheel
//    solver. Follow() puts the chair and every other body where the game's are, the chair at
//    ride height on its wheels, with their velocities, so both worlds see the same pairs and
//    rays hit the same slabs.
#include <algorithm>
#include <memory>
#include <vector>

#include "bare_bullet_world.h"
#include "engine/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "player/root/player_ref_ten_levels.h"

namespace bare {

// Where a collider's shape sits in the world (its centre offset applied), in Bullet's frame.
inline btTransform ShapePose(const engine::Collider& collider) {
  const engine::Transform& t = collider.transform();
  engine::Vector3 centre;
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) centre = box->center();
  if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) centre = sphere->center();
  if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) centre = capsule->center();
  return btTransform(Turn(t.rotation()), At(t.TransformPoint(centre)));
}

// The collider's shape at its world scale, or null for a kind the bare worlds leave out (meshes).
inline std::unique_ptr<btCollisionShape> ShapeOf(const engine::Collider& collider) {
  const engine::Vector3 s = collider.transform().lossyScale();
  const engine::Vector3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
    const engine::Vector3 half = engine::Vector3::Scale(box->size(), a) * 0.5f;
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  }
  if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
    return std::make_unique<btSphereShape>(sphere->radius() * std::max({a.x, a.y, a.z}));
  }
  if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
    const int axis = capsule->direction();
    const float across = axis == 0 ? std::max(a.y, a.z) : (axis == 2 ? std::max(a.x, a.y) : std::max(a.x, a.z));
    const float along = axis == 0 ? a.x : (axis == 2 ? a.z : a.y);
    const float radius = capsule->radius() * across;
    const float cylinder = std::max(0.0f, capsule->height() * along - 2.0f * radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
  return nullptr;
}

// One body's solid colliders as one compound about the body's origin, its children kept by the
// world (null when it has none the bare worlds copy).
inline std::unique_ptr<btCompoundShape> CompoundOf(BulletWorld& bt, const engine::Rigidbody& body,
                                                   const std::vector<engine::Collider*>& colliders) {
  std::unique_ptr<btCompoundShape> compound;
  const engine::Transform& root = body.transform();
  const btTransform toRoot = btTransform(Turn(root.rotation()), At(root.position())).inverse();
  for (engine::Collider* collider : colliders) {
    if (collider->attachedRigidbody() != &body || collider->isTrigger()) continue;
    std::unique_ptr<btCollisionShape> shape = ShapeOf(*collider);
    if (shape == nullptr) continue;
    if (compound == nullptr) compound = std::make_unique<btCompoundShape>();
    compound->addChildShape(toRoot * ShapePose(*collider), bt.Keep(std::move(shape)));
  }
  return compound;
}

// A body of the game's as a Bullet body where it is now: dynamic of its mass, or kinematic.
inline btRigidBody& AddOtherBody(BulletWorld& bt, const engine::Rigidbody& body, std::unique_ptr<btCompoundShape> compound) {
  const engine::Transform& root = body.transform();
  btCollisionShape* shape = bt.Keep(std::move(compound));
  const bool kinematic = body.isKinematic();
  btRigidBody& added = bt.AddBody(shape, btTransform(Turn(root.rotation()), At(root.position())), kinematic ? 0.0f : body.mass());
  if (kinematic) {
    added.setCollisionFlags(added.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    added.forceActivationState(DISABLE_DEACTIVATION);
  }
  return added;
}

// Every body but the chair, where it is now. Returns how many there are.
inline int AddOtherBodies(BulletWorld& bt, const engine::Rigidbody* chair) {
  const std::vector<engine::Collider*> colliders = engine::FindObjectsOfType<engine::Collider>();
  int added = 0;
  for (engine::Rigidbody* body : engine::FindObjectsOfType<engine::Rigidbody>()) {
    if (body == chair) continue;
    if (std::unique_ptr<btCompoundShape> compound = CompoundOf(bt, *body, colliders)) {
      AddOtherBody(bt, *body, std::move(compound));
      ++added;
    }
  }
  return added;
}

// The first yardstick: the level's solid boxes and capsules as static bodies, and the chair's as
// one compound body of the chair's mass, where the chair is now (its origin, not its centre of
// mass), left to fall on the course.
class DroppedChairWorld {
 public:
  explicit DroppedChairWorld(const PlayerRefTenLevels& player) {
    auto chair = std::make_unique<btCompoundShape>();
    const engine::Transform& root = player.transform();
    for (engine::Collider* collider : engine::FindObjectsOfType<engine::Collider>()) {
      if (collider->isTrigger() || dynamic_cast<engine::SphereCollider*>(collider) != nullptr) continue;
      std::unique_ptr<btCollisionShape> shape = ShapeOf(*collider);
      if (shape == nullptr) continue;
      const engine::Rigidbody* owner = collider->attachedRigidbody();
      if (owner != nullptr && owner == player.Rb()) {
        const btTransform local = btTransform(Turn(root.rotation()), At(root.position())).inverse() * ShapePose(*collider);
        chair->addChildShape(local, bt_.Keep(std::move(shape)));
      } else if (owner == nullptr) {
        bt_.AddBody(bt_.Keep(std::move(shape)), ShapePose(*collider), 0.0f);
        ++staticBodies_;
      }
    }
    const float mass = player.Rb() != nullptr ? player.Rb()->mass() : 60.0f;
    btCollisionShape* compound = bt_.Keep(std::move(chair));
    bt_.AddBody(compound, btTransform(Turn(root.rotation()), At(root.position())), mass);
    AddOtherBodies(bt_, player.Rb());
  }

  void Step(float seconds) { bt_.Step(seconds); }
  int staticBodies() const { return staticBodies_; }

 private:
  BulletWorld bt_;
  int staticBodies_ = 0;
};

// The fair yardstick (see the top of the file).
class RideHeightWorld {
 public:
  explicit RideHeightWorld(const PlayerRefTenLevels& player) : player_(player) {
    // Collision groups: the chair's triggers never pair with the chair's own compound, as the
    // engine keeps a body's colliders apart.
    constexpr int kChairGroup = 1 << 6, kChairTriggerGroup = 1 << 7;
    const engine::Rigidbody* rb = player.Rb();
    const btTransform com = CentreFrame();
    const btTransform toCom = com.inverse();
    auto chair = std::make_unique<btCompoundShape>();
    std::vector<std::pair<btCollisionShape*, btTransform>> chairTriggers;
    for (engine::Collider* collider : engine::FindObjectsOfType<engine::Collider>()) {
      if (auto* wheel = dynamic_cast<engine::WheelCollider*>(collider)) {
        // A wheel is no collider to the engine: it belongs to the chair by the hierarchy.
        const engine::Transform& t = wheel->transform();
        if (!t.IsChildOf(player.transform())) continue;
        const btVector3 mount = toCom * At(t.TransformPoint(wheel->center()));
        const btVector3 down = toCom.getBasis() * At(-t.up());
        wheels_.push_back({mount, down * (wheel->suspensionDistance() + wheel->radius())});
        continue;
      }
      std::unique_ptr<btCollisionShape> shape = ShapeOf(*collider);
      if (shape == nullptr) {
        ++leftOut_;
        continue;
      }
      const engine::Rigidbody* owner = collider->attachedRigidbody();
      if (owner == rb && rb != nullptr) {
        if (collider->isTrigger()) {
          chairTriggers.emplace_back(bt_.Keep(std::move(shape)), toCom * ShapePose(*collider));
        } else {
          chair->addChildShape(toCom * ShapePose(*collider), bt_.Keep(std::move(shape)));
        }
        continue;
      }
      if (owner != nullptr) continue;  // another body: added below
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(bt_.Keep(std::move(shape)));
      object->setWorldTransform(ShapePose(*collider));
      object->setFriction(0.6f);
      int flags = btCollisionObject::CF_STATIC_OBJECT;
      if (collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      object->setCollisionFlags(flags);
      object->forceActivationState(collider->isTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
      bt_.world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      bt_.objects.push_back(std::move(object));
      ++staticObjects_;
    }
    bt_.world.setForceUpdateAllAabbs(false);
    const float mass = rb != nullptr ? rb->mass() : 60.0f;
    btCollisionShape* compound = bt_.Keep(std::move(chair));
    chair_ = &bt_.AddBody(compound, com, mass, kChairGroup, btBroadphaseProxy::AllFilter ^ kChairTriggerGroup);
    chair_->setGravity(btVector3(0, 0, 0));  // the wheels carry its weight in the game
    chair_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    btVector3 lo, hi;
    compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    const float thinnest = std::max(1e-3f, std::min({extent.x(), extent.y(), extent.z()}));
    if (rb != nullptr && rb->collisionDetectionMode() != engine::CollisionDetectionMode::Discrete) {
      chair_->setCcdMotionThreshold(thinnest * 0.5f);
      chair_->setCcdSweptSphereRadius(thinnest * 0.4f);
    }
    for (const auto& [shape, local] : chairTriggers) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape);
      object->setWorldTransform(com * local);
      object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      object->forceActivationState(DISABLE_DEACTIVATION);
      bt_.world.addCollisionObject(object.get(), kChairTriggerGroup, btBroadphaseProxy::AllFilter ^ kChairGroup);
      triggers_.push_back({object.get(), local});
      bt_.objects.push_back(std::move(object));
    }
  }

  // Not part of the work measured: the chair where the game's chair is, moving as it moves, and
  // the game's other bodies as they are now (new ones added, destroyed ones removed).
  void Follow() {
    const btTransform com = CentreFrame();
    chair_->setWorldTransform(com);
    chair_->setInterpolationWorldTransform(com);
    if (const engine::Rigidbody* rb = player_.Rb()) {
      chair_->setLinearVelocity(At(rb->velocity()));
      chair_->setAngularVelocity(TurnRate(rb->angularVelocity()));
    }
    for (const Trigger& t : triggers_) t.object->setWorldTransform(com * t.local);
    FollowOtherBodies();
  }

  // The work of one physics step: the wheel rays, then the world step.
  void Step(float seconds) {
    const btTransform& com = chair_->getWorldTransform();
    for (const Wheel& w : wheels_) {
      const btVector3 from = com * w.mount;
      const btVector3 to = from + com.getBasis() * w.reach;
      WheelRay ray(from, to, chair_);
      bt_.world.rayTest(from, to, ray);
      rayHits_ += ray.hasHit() ? 1 : 0;
    }
    ++steps_;
    bt_.Step(seconds);
  }

  int staticObjects() const { return staticObjects_; }
  int otherBodies() const { return static_cast<int>(others_.size()); }  // now
  int mostOtherBodies() const { return mostOtherBodies_; }  // at once, since the world was built
  int wheels() const { return static_cast<int>(wheels_.size()); }
  int leftOut() const { return leftOut_; }  // colliders of a kind this world does not copy
  double rayHitsPerStep() const { return steps_ > 0 ? static_cast<double>(rayHits_) / static_cast<double>(steps_) : 0.0; }

 private:
  struct Wheel {
    btVector3 mount;  // the top of the travel, in the chair's centre-of-mass frame
    btVector3 reach;  // down the suspension over its travel plus the radius, same frame
  };
  struct Trigger {
    btCollisionObject* object;
    btTransform local;
  };
  // The closest solid hit that is not the chair.
  struct WheelRay final : btCollisionWorld::ClosestRayResultCallback {
    WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), chair(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return o != chair && o->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* chair;
  };

  struct OtherBody {
    engine::Ref<engine::Rigidbody> game;  // empty once the game destroys it
    btRigidBody* bt;
  };

  void FollowOtherBodies() {
    const auto gone = [](const OtherBody& other) {
      const engine::Rigidbody* body = other.game.get();
      return body == nullptr || !body->isActiveAndEnabled();
    };
    for (const OtherBody& other : others_) {
      if (!gone(other)) continue;
      bt_.world.removeRigidBody(other.bt);
      std::erase_if(bt_.objects, [&other](const std::unique_ptr<btCollisionObject>& o) { return o.get() == other.bt; });
    }
    std::erase_if(others_, gone);
    std::vector<engine::Collider*> colliders;
    for (engine::Rigidbody* body : engine::FindObjectsOfType<engine::Rigidbody>()) {
      if (body == player_.Rb()) continue;
      const auto same = [body](const OtherBody& other) { return other.game.get() == body; };
      if (std::any_of(others_.begin(), others_.end(), same)) continue;
      if (colliders.empty()) colliders = engine::FindObjectsOfType<engine::Collider>();
      if (std::unique_ptr<btCompoundShape> compound = CompoundOf(bt_, *body, colliders)) {
        others_.push_back({engine::Ref<engine::Rigidbody>(body), &AddOtherBody(bt_, *body, std::move(compound))});
      }
    }
    mostOtherBodies_ = std::max(mostOtherBodies_, static_cast<int>(others_.size()));
    for (const OtherBody& other : others_) {
      const engine::Rigidbody& body = *other.game.get();
      const engine::Transform& root = body.transform();
      const btTransform pose(Turn(root.rotation()), At(root.position()));
      other.bt->setWorldTransform(pose);
      other.bt->setInterpolationWorldTransform(pose);
      other.bt->setLinearVelocity(At(body.velocity()));
      other.bt->setAngularVelocity(TurnRate(body.angularVelocity()));
      if (!body.isKinematic()) other.bt->forceActivationState(body.IsSleeping() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    }
  }

  btTransform CentreFrame() const {
    const engine::Rigidbody* rb = player_.Rb();
    if (rb == nullptr) return btTransform(Turn(player_.transform().rotation()), At(player_.transform().position()));
    return btTransform(Turn(rb->rotation()), At(rb->worldCenterOfMass()));
  }

  const PlayerRefTenLevels& player_;
  BulletWorld bt_;
  btRigidBody* chair_ = nullptr;
  std::vector<Wheel> wheels_;
  std::vector<Trigger> triggers_;
  int staticObjects_ = 0;
  std::vector<OtherBody> others_;
  int mostOtherBodies_ = 0;
  int leftOut_ = 0;
  long long rayHits_ = 0;
  long long steps_ = 0;
};

}  // namespace bare
