#include "sim_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "bullet_convert.h"
#include "object_tags.h"
#include "ray_shapes.h"
#include "wheel_solver.h"

namespace engine::physics {
namespace {

// Contacts closer than this count as touching (a resting contact sits near 0).
constexpr float kTouchDistance = 0.01f;  // metres

const SimBody* BodyOf(const btCollisionObject* o) { return static_cast<const SimBody*>(o->getUserPointer()); }
int LayerOf(const btCollisionObject* o) { return o->getUserIndex2() & 31; }
int FlagsOf(const btCollisionObject* o) { return o->getUserIndex3(); }

// Which object pairs Bullet looks at: never two colliders of one body; solids only when one
// side is dynamic; a trigger only when one side has a body; always as the layer matrix says.
struct PairFilter final : btOverlapFilterCallback {
  const std::array<std::uint32_t, 32>* masks = nullptr;

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (a->getUserPointer() == b->getUserPointer()) return false;
    const int flags = FlagsOf(a) | FlagsOf(b);
    if ((flags & tags::kTrigger) != 0) {
      if ((flags & tags::kHasBody) == 0) return false;
    } else if ((flags & tags::kDynamic) == 0) {
      return false;
    }
    return (((*masks)[static_cast<size_t>(LayerOf(a))] >> LayerOf(b)) & 1u) != 0;
  }
};

// The closest hit along a segment that the query's rules allow. Bullet's broadphase hands over
// every object whose bounds the segment crosses; boxes, spheres and capsules are tested
// exactly, other shapes (meshes, hulls) by Bullet.
class ClosestRay final : public btBroadphaseRayCallback {
 public:
  ClosestRay(const RayQuery& query, const btVector3& from, const btVector3& to) : query_(query), from_(from), to_(to) {
    // What Bullet's own ray test prepares for the broadphase's box tests.
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f ? 1u : 0u;
    }
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    Consider(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }

  void Consider(const btCollisionObject& o) {
    const SimBody* body = BodyOf(&o);
    if (body == nullptr || body == query_.ignoreBody) return;
    if ((FlagsOf(&o) & tags::kTrigger) != 0 && !query_.hitTriggers) return;
    const int tagged = o.getUserIndex();
    if (tagged >= 0) {
      if (Masked(LayerOf(&o))) return;
      Test(o, *o.getCollisionShape(), o.getWorldTransform(), body->parts()[static_cast<size_t>(tagged)]);
      return;
    }
    // A compound of a moving body's solids, on one or more layers: skipped whole when the mask
    // excludes all of them, else child by child.
    const btCompoundShape* compound = body->compound();
    if (compound == nullptr || (body->compoundLayers() & query_.layerMask) == 0) return;
    for (int c = 0; c < compound->getNumChildShapes(); ++c) {
      const PartDesc& part = body->ChildPart(c);
      if (Masked(part.layer)) continue;
      Test(o, *compound->getChildShape(c), o.getWorldTransform() * compound->getChildTransform(c), part);
    }
  }

  const PartDesc* part() const { return part_; }
  const btCollisionObject* object() const { return object_; }
  float fraction() const { return best_.fraction; }
  const btVector3& normal() const { return best_.normal; }

 private:
  bool Masked(int layer) const { return ((query_.layerMask >> (layer & 31)) & 1u) == 0; }

  void Test(const btCollisionObject& o, const btCollisionShape& shape, const btTransform& pose, const PartDesc& p) {
    SegmentHit hit;
    switch (RayTestPrimitive(shape, pose, from_, to_, query_.startInsideHits, hit)) {
      case PrimitiveRay::Miss: return;
      case PrimitiveRay::Hit: break;
      case PrimitiveRay::NotPrimitive:
        if (!AskBullet(o, shape, pose, hit)) return;
        break;
    }
    if (!(hit.fraction < best_.fraction)) return;
    best_ = hit;
    part_ = &p;
    object_ = &o;
  }

  // Bullet's test of one shape: GJK casts land on hull faces to a fraction of a millimetre, the
  // default caster does not; triangle meshes are hit triangle by triangle.
  bool AskBullet(const btCollisionObject& o, const btCollisionShape& shape, const btTransform& pose,
                 SegmentHit& hit) const {
    struct Closest final : btCollisionWorld::RayResultCallback {
      const btTransform* pose = nullptr;
      btVector3 normal;
      btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : pose->getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
      }
    } closest;
    closest.pose = &pose;
    closest.m_closestHitFraction = best_.fraction;
    closest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    const btTransform from(btQuaternion::getIdentity(), from_), to(btQuaternion::getIdentity(), to_);
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&o), &shape, pose, closest);
    if (!closest.hasHit()) return false;
    hit.fraction = closest.m_closestHitFraction;
    hit.normal = closest.normal.normalized();
    return true;
  }

  const RayQuery& query_;
  btVector3 from_, to_;
  SegmentHit best_;
  const PartDesc* part_ = nullptr;
  const btCollisionObject* object_ = nullptr;
};

// Bullet's pools of contact manifolds and pair algorithms, sized for our scenes. Its defaults
// (4096 of each) write megabytes at every world's creation, where the challenge's levels peak
// at 5 manifolds and 9 algorithms; past these, Bullet takes what it needs from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// Bullet's world, which keeps a list of its moving bodies.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Whether a dynamic body sleeps. Every body of ours with a Bullet body is on the moving list
  // (none is massless), and Bullet's other objects are static or kinematic ones.
  bool AnyBodyAsleep() const {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      const btRigidBody* b = m_nonStaticRigidBodies[i];
      if (b->getActivationState() == ISLAND_SLEEPING && !b->isStaticOrKinematicObject()) return true;
    }
    return false;
  }

  // Bullet's own walks every collision object, the level's many static ones too, to find the
  // kinematic bodies; every body of ours is on the moving list, so that list is enough. Each
  // body's state is its own, so the order does not matter.
  void saveKinematicState(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* b = m_nonStaticRigidBodies[i];
      if (b->getActivationState() != ISLAND_SLEEPING && b->isKinematicObject()) b->saveKinematicState(timeStep);
    }
  }
};

}  // namespace

struct SimWorld::Bullet {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
};

SimWorld::SimWorld() : bt_(std::make_unique<Bullet>()) {
  masks_.fill(~0u);
  bt_->filter.masks = &masks_;
  bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
  bt_->world.setGravity(ToBt(gravity_));
  // Bounds of sleeping and static objects are refreshed when they move, not every step.
  bt_->world.setForceUpdateAllAabbs(false);
}

SimWorld::~SimWorld() {
  wheels_.clear();
  bodies_.clear();
}

btDiscreteDynamicsWorld& SimWorld::dynamics() const { return bt_->world; }

bool SimWorld::AnyBodyAsleep() const { return bt_->world.AnyBodyAsleep(); }

SimBody& SimWorld::CreateBody(BodyKind kind, const Pose& pose, const void* owner) {
  bodies_.push_back(std::make_unique<SimBody>(*this, kind, pose, owner));
  if (kind != BodyKind::Static) moving_.push_back(bodies_.back().get());
  return *bodies_.back();
}

void SimWorld::DestroyBody(SimBody& body) {
  std::erase_if(wheels_, [&](const std::unique_ptr<SimWheel>& w) { return &w->body() == &body; });
  std::erase(moving_, &body);
  std::erase_if(bodies_, [&](const std::unique_ptr<SimBody>& b) { return b.get() == &body; });
}

void SimWorld::RefreshMoving() {
  moving_.clear();
  for (const auto& b : bodies_) {
    if (b->kind() != BodyKind::Static) moving_.push_back(b.get());
  }
}

SimWheel& SimWorld::CreateWheel(SimBody& body, PartKey key) {
  wheels_.push_back(std::make_unique<SimWheel>(body, key));
  return *wheels_.back();
}

void SimWorld::DestroyWheel(SimWheel& wheel) {
  std::erase_if(wheels_, [&](const std::unique_ptr<SimWheel>& w) { return w.get() == &wheel; });
}

void SimWorld::SetGravity(Vector3 gravity) {
  gravity_ = gravity;
  bt_->world.setGravity(ToBt(gravity));
  for (auto& b : bodies_) b->ApplyMassToBullet();
}

bool SimWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return ((masks_[static_cast<size_t>(a)] >> b) & 1u) != 0;
}

void SimWorld::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31 || LayersCollide(a, b) == collide) return;
  const auto set = [collide](std::uint32_t& mask, int bit) {
    mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit));
  };
  set(masks_[static_cast<size_t>(a)], b);
  set(masks_[static_cast<size_t>(b)], a);
  RefilterAll();
}

std::uint32_t SimWorld::CollisionMask(int layer) const {
  return layer >= 0 && layer < 32 ? masks_[static_cast<size_t>(layer)] : 0u;
}

void SimWorld::RefilterAll() {
  // Bullet keeps pairs it has found; putting every body back in makes it ask the filter again.
  for (auto& b : bodies_) b->SetParts(b->parts());
}

void SimWorld::StepWheels(float seconds) {
  // The wheels of each body together, bodies in the order of their first wheel.
  for (size_t i = 0; i < wheels_.size(); ++i) {
    SimBody& body = wheels_[i]->body();
    bool solved = false;
    for (size_t k = 0; k < i && !solved; ++k) solved = &wheels_[k]->body() == &body;
    if (solved) continue;
    wheelGroup_.clear();
    for (size_t k = i; k < wheels_.size(); ++k) {
      if (&wheels_[k]->body() == &body) wheelGroup_.push_back(wheels_[k].get());
    }
    wheelSolver_.Solve(*this, body, wheelGroup_, seconds);
  }
}

void SimWorld::Step(float seconds) {
  if (!(seconds > 0.0f)) return;
  if (std::exchange(visitAll_, false)) {
    // Once after a static body was moved or a kind changed: every body as the step sees it.
    for (auto& b : bodies_) b->ApplyMoves(seconds);
    StepWheels(seconds);
    for (auto& b : bodies_) b->FlushForces(seconds);
  } else {
    for (SimBody* b : moving_) b->ApplyMoves(seconds);
    StepWheels(seconds);
    for (SimBody* b : moving_) b->FlushForces(seconds);
  }
  bt_->world.stepSimulation(seconds, 0, seconds);
  // Bullet moved the dynamic bodies. A kinematic body's transform is ours (Bullet's step only
  // reads it), and a static body's pose is its own.
  for (SimBody* b : moving_) {
    if (b->kind() != BodyKind::Dynamic) continue;
    b->poseKnown_ = false;
    b->SyncStandalones();
  }
  RebuildFixedTree();
  CollectContacts();
  ++steps_;
}

void SimWorld::RebuildFixedTree() {
  // Bullet's broadphase moves objects that stayed put for two steps into its fixed tree, one
  // insertion at a time, which leaves the tree lopsided, and every ray walks it. Once a batch
  // has settled there (a level's static colliders), the tree is built again from the top.
  constexpr int kBatch = 8;  // objects
  btDbvt& fixed = bt_->broadphase.m_sets[1];
  if (fixed.m_leaves < fixedLeavesBuilt_) fixedLeavesBuilt_ = fixed.m_leaves;
  if (fixed.m_leaves < fixedLeavesBuilt_ + kBatch) return;
  fixed.optimizeTopDown(kBatch);
  fixedLeavesBuilt_ = fixed.m_leaves;
}

void SimWorld::CollectContacts() {
  tracker_.BeginStep();
  btCollisionDispatcher& d = bt_->dispatcher;
  const int count = d.getNumManifolds();
  // Calls `fn(p0, p1, point, b0, b1)` for each contact point that counts: overlapping for a
  // trigger pair, touching for a solid one.
  const auto forEachPoint = [&](bool wantTriggers, auto&& fn) {
    for (int i = 0; i < count; ++i) {
      const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
      const int points = m->getNumContacts();
      if (points == 0) continue;
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      const bool trigger = ((FlagsOf(o0) | FlagsOf(o1)) & tags::kTrigger) != 0;
      if (trigger != wantTriggers) continue;
      const SimBody* b0 = BodyOf(o0);
      const SimBody* b1 = BodyOf(o1);
      if (b0 == nullptr || b1 == nullptr) continue;
      for (int k = 0; k < points; ++k) {
        const btManifoldPoint& pt = m->getContactPoint(k);
        const float distance = pt.getDistance();
        if (trigger ? !(distance < 0.0f) : !(distance < kTouchDistance)) continue;
        const PartDesc* p0 = b0->ResolvePart(o0, pt.m_partId0, pt.m_index0, pt.m_positionWorldOnA);
        const PartDesc* p1 = b1->ResolvePart(o1, pt.m_partId1, pt.m_index1, pt.m_positionWorldOnB);
        if (p0 != nullptr && p1 != nullptr) fn(*p0, *p1, pt, *b0, *b1);
      }
    }
  };
  forEachPoint(true, [&](const PartDesc& p0, const PartDesc& p1, const btManifoldPoint&, const SimBody&, const SimBody&) {
    tracker_.ObserveTrigger(p0.key, p1.key);
  });
  forEachPoint(false, [&](const PartDesc& p0, const PartDesc& p1, const btManifoldPoint&, const SimBody&, const SimBody&) {
    tracker_.ObserveTouch(p0.key, p1.key);
  });
  tracker_.EndStep(report_);
  if (report_.collisionEnters.empty()) return;
  // Only pairs that just started touching carry their contacts.
  forEachPoint(false, [&](const PartDesc& p0, const PartDesc& p1, const btManifoldPoint& pt, const SimBody& b0,
                          const SimBody& b1) {
    bool towardFirst = true;
    CollisionReport* r = ContactTracker::FindEnter(report_, p0.key, p1.key, towardFirst);
    if (r == nullptr) return;
    ContactSample s;
    s.point = FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
    const Vector3 towardP0 = FromBt(pt.m_normalWorldOnB);  // Bullet's normal on B points toward A
    s.normal = towardFirst ? towardP0 : -towardP0;
    s.separation = pt.getDistance();
    s.impulse = pt.getAppliedImpulse();
    if (r->contacts.empty()) {
      r->velocityA = towardFirst ? b0.preStepVelocity() : b1.preStepVelocity();
      r->velocityB = towardFirst ? b1.preStepVelocity() : b0.preStepVelocity();
    }
    r->contacts.push_back(s);
  });
}

bool SimWorld::RaySegment(const RayQuery& query, Vector3& dir, float& length) const {
  dir = query.direction.normalized();
  if (dir == Vector3{} || !(query.maxDistance > 0.0f)) return false;
  // Rays are cast as segments: clip a very long ray where it leaves the world's bounds, so the
  // hit fraction keeps its precision (a float fraction of 1 km is good to a tenth of a millimetre).
  constexpr float kUnclipped = 1000.0f;  // metres
  if (query.maxDistance <= kUnclipped) {
    length = query.maxDistance;
    return true;
  }
  btVector3 lo, hi;
  bt_->broadphase.getBroadphaseAabb(lo, hi);
  if (lo.x() > hi.x()) return false;
  const Vector3 centre = FromBt((lo + hi) * 0.5f);
  const float reach = Vector3::Distance(query.origin, centre) + FromBt(hi - lo).magnitude() * 0.5f + 1.0f;
  length = std::min(query.maxDistance, reach);
  return true;
}

namespace {

std::optional<RayHit> HitOf(const RayQuery& query, Vector3 dir, float length, const ClosestRay& ray) {
  if (ray.part() == nullptr) return std::nullopt;
  RayHit hit;
  hit.distance = ray.fraction() * length;
  hit.point = query.origin + dir * hit.distance;
  hit.normal = FromBt(ray.normal()).normalized();
  hit.collider = ray.part()->key;
  hit.body = const_cast<SimBody*>(BodyOf(ray.object()));
  return hit;
}

}  // namespace

std::optional<RayHit> SimWorld::Raycast(const RayQuery& query) const {
  Vector3 dir;
  float length = 0.0f;
  if (!RaySegment(query, dir, length)) return std::nullopt;
  const btVector3 from = ToBt(query.origin), to = ToBt(query.origin + dir * length);
  ClosestRay ray(query, from, to);
  bt_->broadphase.rayTest(from, to, ray);
  return HitOf(query, dir, length, ray);
}

void SimWorld::RaycastNear(std::span<const RayQuery> queries, std::span<std::optional<RayHit>> hits) const {
  // One broadphase query for the box around every segment finds what any of them can hit.
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  bool any = false;
  segments_.resize(queries.size());
  for (size_t i = 0; i < queries.size(); ++i) {
    const RayQuery& query = queries[i];
    Segment& segment = segments_[i];
    segment.cast = RaySegment(query, segment.dir, segment.length);
    if (!segment.cast) continue;
    const Vector3 dir = segment.dir;
    const float length = segment.length;
    any = true;
    for (const btVector3& end : {ToBt(query.origin), ToBt(query.origin + dir * length)}) {
      lo.setMin(end);
      hi.setMax(end);
    }
  }
  nearby_.clear();
  if (any) {
    struct Collect final : btBroadphaseAabbCallback {
      std::vector<const btCollisionObject*>* out = nullptr;
      bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
      }
    } collect;
    collect.out = &nearby_;
    bt_->broadphase.aabbTest(lo, hi, collect);
  }
  for (size_t i = 0; i < queries.size(); ++i) {
    const RayQuery& query = queries[i];
    const auto [cast, dir, length] = segments_[i];
    hits[i].reset();
    if (!cast) continue;
    ClosestRay ray(query, ToBt(query.origin), ToBt(query.origin + dir * length));
    for (const btCollisionObject* o : nearby_) ray.Consider(*o);
    hits[i] = HitOf(query, dir, length, ray);
  }
}

}  // namespace engine::physics
