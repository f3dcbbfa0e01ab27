#pragma once
// Pair bookkeeping between physics steps: which collider pairs overlap (triggers) or touch
// (collisions) now, compared with the step before. Pairs are keyed by the colliders' ids, so a
// body that is rebuilt keeps its pairs, and the reports come out in id order, not in the order
// Bullet happens to keep its manifolds.
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine::physics {

// One collider as the reports name it.
struct PartKey {
  const void* owner = nullptr;
  std::uint64_t id = 0;
  bool operator==(const PartKey& o) const { return id == o.id; }
};

struct ContactSample {
  Vector3 point;        // world, metres
  Vector3 normal;       // unit, pointing toward the first collider of the report
  float separation = 0.0f;  // metres, negative when the shapes overlap
  float impulse = 0.0f;     // newton-seconds the solver applied along the normal this step
};

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerReport {
  TriggerPhase phase = TriggerPhase::Enter;
  PartKey a, b;  // a.id < b.id
};

struct CollisionReport {
  PartKey a, b;  // a.id < b.id
  std::vector<ContactSample> contacts;  // normals toward a
  Vector3 velocityA, velocityB;         // the bodies' velocities before this step's solver, m/s
};

struct StepReport {
  std::vector<TriggerReport> triggers;          // enters, then stays, then exits; id order in each
  std::vector<CollisionReport> collisionEnters;  // id order
};

class ContactTracker {
 public:
  void BeginStep();
  void ObserveTrigger(PartKey a, PartKey b);
  void ObserveTouch(PartKey a, PartKey b);
  // A collider that left the world: its pairs end without reports.
  void Forget(std::uint64_t id);
  // Fills the trigger reports and one collision report (without contacts yet) per pair that
  // started touching this step.
  void EndStep(StepReport& out);
  // The collision report of `out` for a pair that started touching, or null; `towardA` tells
  // whether `a` is the report's first collider.
  static CollisionReport* FindEnter(StepReport& out, PartKey a, PartKey b, bool& towardA);

 private:
  struct Pair {
    PartKey a, b;
    bool operator<(const Pair& o) const { return a.id != o.a.id ? a.id < o.a.id : b.id < o.b.id; }
    bool SameAs(const Pair& o) const { return a.id == o.a.id && b.id == o.b.id; }
  };
  static Pair Ordered(PartKey a, PartKey b);
  static void SortUnique(std::vector<Pair>& pairs);

  std::vector<Pair> triggers_, previousTriggers_;
  std::vector<TriggerReport> stays_, exits_;  // kept, so a step with triggers allocates nothing
  std::vector<Pair> touches_, previousTouches_;
};

}  // namespace engine::physics
