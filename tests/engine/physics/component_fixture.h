/*
 * Places box objects and drives the headless runtime so that a test can count in whole physics
 * steps.
 */
#pragma once
// A runtime with the physics components: helpers that build objects the way scenes do.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "runtime_fixture.h"

namespace physics_test {

using namespace engine;

class PhysicsComponents : public testing_support::RuntimeTest {
 protected:
  // Frames of exactly one physics step each.
  void Steps(int count) {
    // A frame as long as fixedDeltaTime leaves no time over, so count frames are count steps.
    HeadlessDriver d(runtime(), runtime().time().fixedDeltaTime);
    d.Step(count);
  }

  GameObject& Ground(const char* name = "Ground") {
    GameObject& g = CreateGameObject(name);
    // The centre at -0.5 and a height of 1 put the top face at y = 0, which the tests measure
    // from.
    g.transform().SetPosition({0.0f, -0.5f, 0.0f});
    g.AddComponent<BoxCollider>().set_size({100.0f, 1.0f, 100.0f});
    return g;
  }

  GameObject& Crate(const char* name, Vector3 at, Vector3 size = Vector3::one(), bool dynamic = true) {
    GameObject& go = CreateGameObject(name);
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider>().set_size(size);
    // Without a Rigidbody the box is a fixed collider, as zones and shelves need.
    if (dynamic) go.AddComponent<Rigidbody>();
    return go;
  }
};

}  // namespace physics_test
