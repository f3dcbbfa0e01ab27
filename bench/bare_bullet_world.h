/*
 * Maps engine vectors and rotations into Bullet's frame and owns a Bullet world with its shapes
 * and bodies. Callers pass a shape to Keep, give the returned pointer to AddBody, then call Step.
 * Ownership stays in the two vectors, so those pointers survive their growth.
 */
#pragma once
// A plain Bullet world for the benchmarks to measure the engine against, with the engine's
// frame conversion: Bullet's frame is right-handed, so Z is mirrored.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace bare {

inline btVector3 At(engine::Vector3 v) { return {v.x, v.y, -v.z}; }
// Mirroring Z reverses turns about X and Y but not Z: 90 degrees about Y, (0, 0.707, 0, 0.707),
// becomes (0, -0.707, 0, 0.707).
inline btQuaternion Turn(engine::Quaternion q) { return {-q.x, -q.y, q.z, q.w}; }
inline btVector3 TurnRate(engine::Vector3 w) { return {-w.x, -w.y, w.z}; }

struct BulletWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  BulletWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
  ~BulletWorld() {
    // Members die in reverse order, objects before the world, so the world must release them
    // first.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) world.removeCollisionObject(it->get());
  }
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btCollisionShape* Keep(std::unique_ptr<btCollisionShape> shape) {
    shapes.push_back(std::move(shape));
    return shapes.back().get();
  }

  btRigidBody& AddBody(btCollisionShape* shape, const btTransform& pose, float mass,
                       int group = btBroadphaseProxy::DefaultFilter, int mask = btBroadphaseProxy::AllFilter) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = 0.6f;
    auto body = std::make_unique<btRigidBody>(info);
    btRigidBody& ref = *body;
    if (mass > 0.0f) ref.forceActivationState(DISABLE_DEACTIVATION);
    objects.push_back(std::move(body));
    if (mass > 0.0f) {
      world.addRigidBody(&ref, group, mask);
    } else {
      // Bullet picks its static filter here; group and mask count only for bodies with mass.
      world.addRigidBody(&ref);
    }
    return ref;
  }

  // Zero substeps makes Bullet take one step of the full length, with no time accumulated.
  void Step(float seconds) { world.stepSimulation(seconds, 0, seconds); }
};

}  // namespace bare
