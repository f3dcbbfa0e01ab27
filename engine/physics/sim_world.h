#pragma once
// The simulation: a Bullet world behind our types. One Step is one Bullet step: kinematic
// moves, then the wheels, then the forces of the step, the Bullet step, and the contact
// reports of the step.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "contact_tracker.h"
#include "engine/math/pose.h"
#include "ray_query.h"
#include "sim_body.h"
#include "sim_wheel.h"
#include "wheel_solver.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine::physics {

class SimWorld {
 public:
  SimWorld();
  ~SimWorld();
  SimWorld(const SimWorld&) = delete;
  SimWorld& operator=(const SimWorld&) = delete;

  SimBody& CreateBody(BodyKind kind, const Pose& pose, const void* owner = nullptr);
  // Removes the body, its wheels and the pairs of its colliders (without exit reports).
  void DestroyBody(SimBody& body);
  SimWheel& CreateWheel(SimBody& body, PartKey key);
  void DestroyWheel(SimWheel& wheel);
  const std::vector<std::unique_ptr<SimBody>>& bodies() const { return bodies_; }

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 gravity);
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  std::uint32_t CollisionMask(int layer) const;

  void Step(float seconds);
  const StepReport& lastReport() const { return report_; }
  std::uint64_t stepCount() const { return steps_; }

  std::optional<RayHit> Raycast(const RayQuery& query) const;
  // Rays that lie close together (a body's wheels): the same hits as a Raycast each, from one
  // broadphase query of the box around them all. `hits` holds one entry per query.
  void RaycastNear(std::span<const RayQuery> queries, std::span<std::optional<RayHit>> hits) const;

 private:
  friend class SimBody;
  friend class WheelSolver;
  struct Bullet;

  btDiscreteDynamicsWorld& dynamics() const;
  // Whether a dynamic body sleeps: only those are woken when something near them moves.
  bool AnyBodyAsleep() const;
  void ForgetPart(std::uint64_t id) { tracker_.Forget(id); }
  void RefilterAll();
  void CollectContacts();
  void StepWheels(float seconds);
  void RebuildFixedTree();
  // The ray's unit direction and length, its endless form clipped to the world; false for
  // no ray at all.
  bool RaySegment(const RayQuery& query, Vector3& dir, float& length) const;

  // A static body's moves, or a change of a body's kind to or from static: the next step
  // visits every body, not only the moving ones.
  void VisitAllNextStep() { visitAll_ = true; }
  void RefreshMoving();

  std::unique_ptr<Bullet> bt_;
  std::vector<std::unique_ptr<SimBody>> bodies_;
  // The kinematic and dynamic bodies, in the order of `bodies_`: what a step visits. A static
  // body has nothing to do in a step (no velocity, forces or moves), and a level has many.
  std::vector<SimBody*> moving_;
  bool visitAll_ = false;
  std::vector<std::unique_ptr<SimWheel>> wheels_;
  WheelSolver wheelSolver_;
  std::vector<SimWheel*> wheelGroup_;  // the wheels of the body being stepped
  ContactTracker tracker_;
  StepReport report_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<std::uint32_t, 32> masks_;
  std::uint64_t steps_ = 0;
  int fixedLeavesBuilt_ = 0;  // objects in the broadphase's fixed tree when it was last built
  // Scratch of RaycastNear: what it found near the rays, and each ray's segment.
  mutable std::vector<const btCollisionObject*> nearby_;
  struct Segment {
    bool cast = false;
    Vector3 dir;
    float length = 0.0f;
  };
  mutable std::vector<Segment> segments_;
};

}  // namespace engine::physics
