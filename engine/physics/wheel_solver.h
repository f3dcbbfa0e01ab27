#pragma once
// Steps the wheels of one body before the world step: suspension rays, then a small
// sequential-impulse solve of suspension, tyre and wheel spin against the body's predicted
// end-of-step motion, then the result as forces on the body (and on a dynamic ground).
#include <optional>
#include <vector>

#include "engine/math/pose.h"
#include "ray_query.h"

namespace engine::physics {

class SimBody;
class SimWheel;
class SimWorld;

class WheelSolver {
 public:
  WheelSolver();
  ~WheelSolver();
  WheelSolver(const WheelSolver&) = delete;
  WheelSolver& operator=(const WheelSolver&) = delete;

  void Solve(SimWorld& world, SimBody& body, const std::vector<SimWheel*>& wheels, float step);

  // The rolling block of one wheel, exposed for tests. Given the wheel's free spin (motor and
  // axle friction applied), the contact's speed along the rolling direction before this
  // wheel's tyre impulse, the body's inverse effective mass along that direction, the brake's
  // impulse capacity and the tyre's impulse limit: the tyre impulse on the body (N s) and the
  // wheel's spin at the end of the step (rad/s).
  struct Rolling {
    float impulse = 0.0f;
    float spin = 0.0f;
  };
  static Rolling SolveRolling(float freeSpin, float contactSpeed, float inverseMass, float radius, float inertia,
                              float brakeImpulse, float tyreLimit);
  // The same with the wheel's constants worked out once for the step's passes.
  struct RollingWheel {
    RollingWheel() = default;
    RollingWheel(float inverseMass, float radius, float inertia);
    float inverseMass = 1.0f, radius = 0.5f, inertia = 1.0f;
    float perInertia = 1.0f;  // 1 / inertia
    float perRolling = 1.0f;  // 1 / (radius^2 / inertia + inverse mass): a rolling impulse per m/s
  };
  static Rolling SolveRolling(const RollingWheel& wheel, float freeSpin, float contactSpeed, float brakeImpulse,
                              float tyreLimit);
  // Spin after a brake impulse that stops but never reverses the wheel.
  static float Brake(float spin, float brakeImpulse, float inertia);

 private:
  struct Row;
  // Kept so a step allocates nothing: one row per grounded wheel; a mount pose, a ray and its
  // hit per wheel.
  std::vector<Row> rows_;
  std::vector<Pose> mounts_;
  std::vector<RayQuery> rays_;
  std::vector<std::optional<RayHit>> hits_;
};

}  // namespace engine::physics
