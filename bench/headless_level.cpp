// The game's levels played headless with the autopilot, the way `wheelchair --level N` plays
// them, on one core:
//  - BM_HeadlessLevel: the whole level from the lobby's play button to the finish, start-up of
//    the game included; `sim_per_wall` is simulated seconds per wall second (budget: 200).
//  - BM_LevelFrameAgainstBareBullet: one frame of the busiest level (the final: rolls crossing,
//    a cannon firing) being driven, at a frame time of one physics step, against a bare Bullet
//    world stepping the same bodies (the level's static colliders; every other body, the chair
//    included, as one compound body of its colliders, dynamic or kinematic as in the level, taken
//    where they are when the measurement starts), in turns in one loop; the program prints the
//    ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_game.h"
#include "engine/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game_types.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/game_session.h"
#include "runner/play_runner.h"

namespace {

constexpr float kStep = 0.02f;  // seconds: the engine's physics step
// The level with the most moving bodies and the slowest headless run (its list position).
constexpr int kBusiestLevel = 9;
// Driving before the bare world is built: the rolls and the cannon's shots are out by then.
constexpr int kWarmUpFrames = 750;

using bench::Game;

wheelchair::PlayPlan LevelPlan(int level, float frameSeconds) {
  wheelchair::PlayPlan plan;
  plan.level = level;
  plan.frameSeconds = frameSeconds;
  plan.maxSeconds = 300.0;
  return plan;
}

void BM_HeadlessLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double simulated = 0.0;
  double wall = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Game game;
    wheelchair::PlayRunner runner(*game.session, LevelPlan(level, 1.0f / 60.0f), nullptr);
    const wheelchair::PlayResult result = runner.Run();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result.levelsCompleted != 1) state.SkipWithError("the autopilot did not finish the level");
    simulated += result.simulatedSeconds;
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["sim_per_wall"] = simulated / wall;
}

// --- the same bodies in a bare Bullet world ----------------------------------------------------

struct BareWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  size_t staticBodies = 0;
  size_t kinematicBodies = 0;
  size_t dynamicBodies = 0;

  // Bullet's frame is right-handed: mirror Z, as the engine does.
  static btVector3 At(engine::Vector3 v) { return {v.x, v.y, -v.z}; }
  static btQuaternion Turn(engine::Quaternion q) { return {-q.x, -q.y, q.z, q.w}; }
  static btTransform Pose(const engine::Transform& t, engine::Vector3 localCentre) {
    return btTransform(Turn(t.rotation()), At(t.TransformPoint(localCentre)));
  }

  // The collider's shape, or null for a kind this copy leaves out.
  btCollisionShape* ShapeOf(const engine::Collider& collider) {
    const engine::Vector3 scale = collider.transform().lossyScale();
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
      const engine::Vector3 half = engine::Vector3::Scale(box->size(), scale) * 0.5f;
      shapes.push_back(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)));
    } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
      const float cylinder = std::max(0.0f, capsule->height() - 2.0f * capsule->radius());
      shapes.push_back(std::make_unique<btCapsuleShape>(capsule->radius(), cylinder));
    } else {
      return nullptr;
    }
    return shapes.back().get();
  }

  static engine::Vector3 CentreOf(const engine::Collider& collider) {
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) return box->center();
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) return capsule->center();
    return engine::Vector3::zero();
  }

  btRigidBody& Add(btCollisionShape* shape, const btTransform& pose, float mass, bool kinematic) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = 0.6f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody& body = *bodies.back();
    if (kinematic) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (mass > 0.0f || kinematic) body.forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&body);
    return body;
  }

  // Every solid collider of the loaded level: those without a body as static bodies, those of
  // each body (the chair's among them) as one compound of that body's mass where it is now,
  // kinematic bodies as kinematic ones.
  BareWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    std::vector<engine::Rigidbody*> owners;
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    for (engine::Collider* collider : engine::FindObjectsOfType<engine::Collider>()) {
      if (collider->isTrigger()) continue;
      btCollisionShape* shape = ShapeOf(*collider);
      if (shape == nullptr) continue;
      engine::Rigidbody* body = collider->attachedRigidbody();
      if (body == nullptr) {
        Add(shape, Pose(collider->transform(), CentreOf(*collider)), 0.0f, false);
        ++staticBodies;
        continue;
      }
      const auto found = std::find(owners.begin(), owners.end(), body);
      const size_t index = static_cast<size_t>(found - owners.begin());
      if (found == owners.end()) {
        owners.push_back(body);
        compounds.push_back(std::make_unique<btCompoundShape>());
      }
      const engine::Transform& root = body->transform();
      const engine::Vector3 local = root.InverseTransformPoint(collider->transform().TransformPoint(CentreOf(*collider)));
      const engine::Quaternion turn = engine::Quaternion::Inverse(root.rotation()) * collider->transform().rotation();
      compounds[index]->addChildShape(btTransform(Turn(turn), At(local)), shape);
    }
    for (size_t i = 0; i < owners.size(); ++i) {
      shapes.push_back(std::move(compounds[i]));
      const bool kinematic = owners[i]->isKinematic();
      Add(shapes.back().get(), Pose(owners[i]->transform(), engine::Vector3::zero()), kinematic ? 0.0f : owners[i]->mass(),
          kinematic);
      ++(kinematic ? kinematicBodies : dynamicBodies);
    }
  }
};

// The engine's and the bare world's step times, interleaved so a busy machine slows both alike.
double g_engineUs = 0.0;
double g_bulletUs = 0.0;

void BM_LevelFrameAgainstBareBullet(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Game game;
  // One physics step per frame.
  wheelchair::PlayRunner runner(*game.session, LevelPlan(kBusiestLevel, kStep), nullptr);
  runner.Start();
  // Through the load and the first seconds of driving.
  for (int frames = 0; PlayerRefTenLevels::instance.get() == nullptr || frames < kWarmUpFrames; ++frames) {
    if (!runner.Step()) {
      state.SkipWithError("the level ended during the warm-up");
      return;
    }
  }
  BareWorld bare;
  for (int i = 0; i < 50; ++i) bare.world.stepSimulation(kStep, 0, kStep);

  Clock::duration engineTime{}, bulletTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool running = runner.Step();
    const auto t1 = Clock::now();
    bare.world.stepSimulation(kStep, 0, kStep);
    const auto t2 = Clock::now();
    engineTime += t1 - t0;
    bulletTime += t2 - t1;
    if (!running) {
      state.SkipWithError("the level ended before the measurement did");
      return;
    }
  }
  const double steps = static_cast<double>(state.iterations());
  g_engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / steps;
  g_bulletUs = std::chrono::duration<double, std::micro>(bulletTime).count() / steps;
  state.counters["frame_us"] = g_engineUs;
  state.counters["bullet_us"] = g_bulletUs;
  state.counters["ratio"] = g_engineUs / g_bulletUs;
  state.counters["static_bodies"] = static_cast<double>(bare.staticBodies);
  state.counters["kinematic_bodies"] = static_cast<double>(bare.kinematicBodies);
  state.counters["dynamic_bodies"] = static_cast<double>(bare.dynamicBodies);
}

BENCHMARK(BM_HeadlessLevel)->Arg(0)->Arg(4)->Arg(kBusiestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// 30 s of the level's 53 s of driving, after the first 15.
BENCHMARK(BM_LevelFrameAgainstBareBullet)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (g_engineUs > 0.0 && g_bulletUs > 0.0) {
    std::printf("level frame: %.1f us, bare Bullet step of its bodies: %.1f us, ratio %.2f\n", g_engineUs, g_bulletUs,
                g_engineUs / g_bulletUs);
  }
  benchmark::Shutdown();
  return 0;
}
