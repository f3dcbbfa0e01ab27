#include "wheel_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "mat3.h"
#include "sim_body.h"
#include "sim_wheel.h"
#include "sim_world.h"

namespace engine::physics {
namespace {

// Suspension travel grows back at most this fast (m/s), so lengthening the suspension of a
// loaded wheel lifts the body instead of kicking it.
constexpr float kTravelGrowthRate = 0.25f;
// Slip ratios divide by the contact's rolling speed, but never by less than this (m/s), so a
// slow wheel has finite slips.
constexpr float kSlipSpeedFloor = 1.0f;
// Below this speed over the ground, with the rim turning no faster, the tyre holds with its
// peak grip (m/s): a braked wheel stands still on a slope instead of creeping.
constexpr float kHoldSpeed = 0.1f;
// Passes over a body's wheels per step; each pass refines every wheel against the others. The
// passes stop early once none moves any impulse by more than kConverged (N s: a twentieth of a
// newton over a step).
constexpr int kIterations = 12;
constexpr float kConverged = 1e-3f;
constexpr float kMinRadius = 0.01f;    // metres
constexpr float kMinWheelMass = 0.01f;  // kilograms

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

float PeakGrip(const WheelFrictionCurve& c) { return std::max(c.extremumValue, c.asymptoteValue) * c.stiffness; }

// min(curve, peak * sqrt(1 - use^2)): the grip the curve allows, within what the friction
// ellipse leaves once the other direction takes `use` of its peak. Limits that are not
// negative compare as squares, so the root is taken only when the ellipse binds.
// Inlined (with the rolling block below) into the passes, so the body's velocities stay in
// registers through a row.
[[gnu::always_inline]] inline float GripRoom(float curve, float peak, float use) {
  const float left = std::max(0.0f, 1.0f - use * use);
  if (curve >= 0.0f && peak >= 0.0f && curve * curve <= peak * peak * left) return curve;
  return std::min(curve, peak * std::sqrt(left));
}

}  // namespace

struct WheelSolver::Row {
  SimWheel* wheel = nullptr;
  SimBody* ground = nullptr;
  PartKey collider;
  Vector3 point, arm;       // contact, and contact minus the body's centre of mass
  Vector3 normal;           // of the ground
  Vector3 fwd, side;        // rolling and sideways directions on the ground
  Vector3 groundVelocity;   // of the ground at the contact, m/s
  float kUp = 0.0f, kFwd = 0.0f, kSide = 0.0f;  // inverse effective masses along normal, forward, side, 1/kg
  RollingWheel rolling;  // the rolling block's constants
  // Per direction (normal, forward, side): the arm crossed with it, which turns the body's spin
  // into the contact's speed along it, and the spin a unit impulse along it gives the body.
  Vector3 armUp, armFwd, armSide;
  Vector3 spinUp, spinFwd, spinSide;
  float groundUp = 0.0f, groundFwd = 0.0f, groundSide = 0.0f;  // the ground's speed along each, m/s
  float error = 0.0f;       // metres: extension minus the spring's rest extension
  bool sprung = false;
  // Soft-constraint terms of the spring and damper: the softness, the bias (per second) times
  // the error, and the inverse effective mass along the normal plus the softness.
  float softness = 0.0f, upBias = 0.0f, upMass = 1.0f;
  float inertia = 1.0f, radius = 0.5f, freeSpin = 0.0f, brake = 0.0f;
  float forwardGrip = 0.0f, sideGrip = 0.0f;  // grip coefficients at this step's slips (times the load)
  float forwardPeak = 0.0f, sidePeak = 0.0f;  // the curves' highest grip
  float forwardSlip = 0.0f, sideSlip = 0.0f;
  float jUp = 0.0f, jFwd = 0.0f, jSide = 0.0f;  // accumulated impulses, N s
  float spin = 0.0f;
};

namespace {

// The effective inverse mass along `dir` at the end of `arm`, and the arm's cross product and
// spin response along it.
[[gnu::always_inline]] inline float InverseMassAlong(const SimBody& body, const Mat3& invInertia, Vector3 arm,
                                                     Vector3 dir, Vector3& armCross, Vector3& spin) {
  armCross = Vector3::Cross(arm, dir);
  spin = invInertia * armCross;
  return body.inverseMass() + Vector3::Dot(armCross, spin);
}

// The rolling block (see SolveRolling).
[[gnu::always_inline]] inline WheelSolver::Rolling Roll(const WheelSolver::RollingWheel& w, float freeSpin,
                                                       float contactSpeed, float brakeImpulse, float tyreLimit) {
  const float radius = w.radius;
  const auto brake = [&](float spin) {
    if (std::fabs(spin) * w.inertia <= brakeImpulse) return 0.0f;
    return spin - Sign(spin) * brakeImpulse * w.perInertia;
  };
  if (brakeImpulse > 0.0f) {
    // The brake holds the wheel still and the tyre stops the contact sliding.
    float j = -contactSpeed / w.inverseMass;
    const float holding = w.inertia * freeSpin - j * radius;
    if (std::fabs(holding) <= brakeImpulse) {
      if (std::fabs(j) <= tyreLimit) return {j, 0.0f};
      j = Mathf::Clamp(j, -tyreLimit, tyreLimit);  // locked and sliding
      return {j, brake(freeSpin - j * radius * w.perInertia)};
    }
  }
  // The wheel rolls with the ground; a brake that cannot hold it drags it.
  const float noBrake = (freeSpin * radius - contactSpeed) * w.perRolling;
  const float rollingSpin = freeSpin - noBrake * radius * w.perInertia;
  const float drag = brakeImpulse * Sign(rollingSpin);
  // Without a brake the drag is a zero, which leaves a rim speed that is not zero exactly as it
  // is: the impulse is then the unbraked one, without waiting for the rolling spin's sign.
  const bool noDrag = brakeImpulse == 0.0f && freeSpin * radius != 0.0f && std::isfinite(radius) &&
                      std::isfinite(w.perInertia);
  float j = noDrag ? noBrake : (freeSpin * radius - drag * radius * w.perInertia - contactSpeed) * w.perRolling;
  if (std::fabs(j) <= tyreLimit) {
    float spin = freeSpin - (j * radius + drag) * w.perInertia;
    if (Sign(spin) == -Sign(rollingSpin)) spin = 0.0f;  // a brake never turns a wheel round
    return {j, spin};
  }
  j = Mathf::Clamp(j, -tyreLimit, tyreLimit);  // the tyre slips
  return {j, brake(freeSpin - j * radius * w.perInertia)};
}

}  // namespace

WheelSolver::WheelSolver() = default;
WheelSolver::~WheelSolver() = default;

float WheelSolver::Brake(float spin, float brakeImpulse, float inertia) {
  if (std::fabs(spin) * inertia <= brakeImpulse) return 0.0f;
  return spin - Sign(spin) * brakeImpulse / inertia;
}

WheelSolver::RollingWheel::RollingWheel(float inverseMass_, float radius_, float inertia_)
    : inverseMass(inverseMass_),
      radius(radius_),
      inertia(inertia_),
      perInertia(1.0f / inertia_),
      perRolling(1.0f / (radius_ * radius_ / inertia_ + inverseMass_)) {}

WheelSolver::Rolling WheelSolver::SolveRolling(float freeSpin, float contactSpeed, float inverseMass, float radius,
                                               float inertia, float brakeImpulse, float tyreLimit) {
  return SolveRolling(RollingWheel(inverseMass, radius, inertia), freeSpin, contactSpeed, brakeImpulse, tyreLimit);
}

WheelSolver::Rolling WheelSolver::SolveRolling(const RollingWheel& w, float freeSpin, float contactSpeed,
                                               float brakeImpulse, float tyreLimit) {
  return Roll(w, freeSpin, contactSpeed, brakeImpulse, tyreLimit);
}

void WheelSolver::Solve(SimWorld& world, SimBody& body, const std::vector<SimWheel*>& wheels, float step) {
  const Pose origin = body.pose();
  const bool dynamic = body.isDynamic();
  const Vector3 com = body.worldCenterOfMass();
  const Mat3 invInertia = body.InverseInertiaWorld();
  SimBody::Motion motion = body.PredictFreeMotion(step, invInertia);
  std::vector<Row>& rows = rows_;
  rows.clear();

  // Every wheel's suspension ray, cast together.
  mounts_.resize(wheels.size());
  rays_.resize(wheels.size());
  hits_.resize(wheels.size());
  for (size_t i = 0; i < wheels.size(); ++i) {
    SimWheel* w = wheels[i];
    const WheelSettings& s = w->settings;
    const float radius = std::max(s.radius, kMinRadius);
    const float target = std::max(0.0f, s.suspensionDistance);
    if (w->travel_ < 0.0f || target <= w->travel_) {
      w->travel_ = target;
    } else {
      w->travel_ = std::min(target, w->travel_ + kTravelGrowthRate * step);
    }
    const Pose& mount = mounts_[i] = origin * s.mount;
    RayQuery& ray = rays_[i];
    ray = {};
    ray.origin = mount.position;
    ray.direction = -(mount.rotation * Vector3::up());
    ray.maxDistance = w->travel_ + radius;
    ray.layerMask = s.groundMask;
    ray.hitTriggers = false;
    ray.ignoreBody = &body;
    ray.startInsideHits = true;
  }
  world.RaycastNear(rays_, hits_);

  for (size_t i = 0; i < wheels.size(); ++i) {
    SimWheel* w = wheels[i];
    WheelSettings& s = w->settings;
    const float radius = std::max(s.radius, kMinRadius);
    const float inertia = 0.5f * std::max(s.mass, kMinWheelMass) * radius * radius;
    const float brake = std::max(0.0f, w->input.brakeTorque) * step;
    const float freeSpin = (w->spin_ + w->input.motorTorque * step / inertia) /
                           (1.0f + std::max(0.0f, s.dampingRate) * step / inertia);
    const Pose& mount = mounts_[i];
    const std::optional<RayHit>& hit = hits_[i];
    w->grounded_ = hit.has_value();
    if (!hit) {
      w->extension_ = w->travel_;
      w->contact_ = {};
      w->spin_ = Brake(freeSpin, brake, inertia);
      continue;
    }
    w->extension_ = Mathf::Clamp(hit->distance - radius, 0.0f, w->travel_);

    Row& r = rows.emplace_back();  // built in place: a row is a few hundred bytes
    r.wheel = w;
    r.ground = hit->body;
    r.collider = hit->collider;
    r.normal = hit->normal;
    r.point = hit->point;
    r.arm = hit->point - com;
    const Vector3 n = hit->normal;
    const Vector3 heading = mount.rotation * w->SteerHeading();
    r.fwd = Vector3::ProjectOnPlane(heading, n).normalized();
    if (r.fwd == Vector3{}) r.fwd = Vector3::ProjectOnPlane(mount.rotation * Vector3::up(), n).normalized();  // wheel on its side
    r.side = Vector3::Cross(n, r.fwd).normalized();
    r.groundVelocity = hit->body != nullptr ? hit->body->StepPointVelocity(hit->point) : Vector3{};
    r.inertia = inertia;
    r.radius = radius;
    r.freeSpin = freeSpin;
    r.brake = brake;
    r.spin = freeSpin;

    // Spring and damper as an implicit soft constraint on the extension: stable at any step.
    const float k = std::max(0.0f, s.spring.spring), c = std::max(0.0f, s.spring.damper);
    r.error = (hit->distance - radius) - Mathf::Clamp01(s.spring.targetPosition) * w->travel_;
    r.sprung = k + c > 0.0f;
    if (r.sprung) {
      const float d = c + step * k;
      r.softness = 1.0f / (step * d);
      r.upBias = k / d * r.error;
    }

    // Slips the curves are read at: those the step would end with if the tyre did nothing.
    const Vector3 rel = motion.velocity + Vector3::Cross(motion.angularVelocity, r.arm) - r.groundVelocity;
    const float vx = Vector3::Dot(rel, r.fwd), vy = Vector3::Dot(rel, r.side);
    const float speed = std::max(std::fabs(vx), kSlipSpeedFloor);
    r.forwardSlip = (freeSpin * radius - vx) / speed;
    r.sideSlip = vy / speed;
    const Vector3 relNow = body.GetPointVelocity(hit->point) - r.groundVelocity;
    const bool slow = Vector3::ProjectOnPlane(relNow, n).magnitude() < kHoldSpeed && std::fabs(w->spin_ * radius) < kHoldSpeed;
    r.forwardPeak = PeakGrip(s.forward);
    r.sidePeak = PeakGrip(s.sideways);
    r.forwardGrip = slow ? r.forwardPeak : s.forward.Evaluate(r.forwardSlip);
    r.sideGrip = slow ? r.sidePeak : s.sideways.Evaluate(r.sideSlip);

    if (dynamic) {
      r.kUp = InverseMassAlong(body, invInertia, r.arm, r.normal, r.armUp, r.spinUp);
      r.upMass = r.kUp + r.softness;
      r.kFwd = InverseMassAlong(body, invInertia, r.arm, r.fwd, r.armFwd, r.spinFwd);
      r.rolling = RollingWheel(r.kFwd, r.radius, r.inertia);
      r.kSide = InverseMassAlong(body, invInertia, r.arm, r.side, r.armSide, r.spinSide);
      r.groundUp = Vector3::Dot(r.groundVelocity, r.normal);
      r.groundFwd = Vector3::Dot(r.groundVelocity, r.fwd);
      r.groundSide = Vector3::Dot(r.groundVelocity, r.side);
    }
  }

  if (dynamic) {
    // In Jacobian form: the contact's speed along a direction is the body's velocity along it
    // plus its spin along the arm's cross product, less the ground's; an impulse along it moves
    // the body's velocity and spin by the precomputed responses. The velocities are locals so
    // they stay in registers through the passes.
    const float inverseMass = body.inverseMass();
    Vector3 velocity = motion.velocity, spin = motion.angularVelocity;
    const auto speedAlong = [&](Vector3 dir, Vector3 armCross, float ground) {
      return Vector3::Dot(velocity, dir) + Vector3::Dot(spin, armCross) - ground;
    };
    const auto apply = [&](Vector3 dir, Vector3 response, float impulse) {
      velocity += dir * (impulse * inverseMass);
      spin += response * impulse;
    };
    for (int pass = 0; pass < kIterations; ++pass) {
      float moved = 0.0f;  // the largest change of an impulse in this pass, N s
      for (Row& r : rows) {
        const float up = r.jUp, fwd = r.jFwd, side = r.jSide;
        if (r.sprung) {
          const float vn = speedAlong(r.normal, r.armUp, r.groundUp);
          const float delta = -(vn + r.upBias + r.softness * r.jUp) / r.upMass;
          const float next = std::max(0.0f, r.jUp + delta);  // a suspension only pushes
          apply(r.normal, r.spinUp, next - r.jUp);
          r.jUp = next;
        }
        // Each direction grips as its curve says at its slip, and together they stay inside
        // the ellipse of the two peak grips.
        const float fwdPeak = r.jUp * r.forwardPeak;
        const float sidePeak = r.jUp * r.sidePeak;
        const float sideUse = sidePeak > 0.0f ? r.jSide / sidePeak : 0.0f;
        const float fwdRoom = GripRoom(r.jUp * r.forwardGrip, fwdPeak, sideUse);
        const float vx = speedAlong(r.fwd, r.armFwd, r.groundFwd) - r.jFwd * r.kFwd;
        const Rolling roll = Roll(r.rolling, r.freeSpin, vx, r.brake, fwdRoom);
        apply(r.fwd, r.spinFwd, roll.impulse - r.jFwd);
        r.jFwd = roll.impulse;
        r.spin = roll.spin;

        const float fwdUse = fwdPeak > 0.0f ? r.jFwd / fwdPeak : 0.0f;
        const float sideRoom = GripRoom(r.jUp * r.sideGrip, sidePeak, fwdUse);
        const float vy = speedAlong(r.side, r.armSide, r.groundSide);
        const float next = Mathf::Clamp(r.jSide - vy / r.kSide, -sideRoom, sideRoom);
        apply(r.side, r.spinSide, next - r.jSide);
        r.jSide = next;
        moved = std::max(std::max(moved, std::fabs(r.jUp - up)), std::max(std::fabs(r.jFwd - fwd), std::fabs(r.jSide - side)));
      }
      if (moved <= kConverged) break;
    }
  } else {
    for (Row& r : rows) r.spin = Brake(r.freeSpin, r.brake, r.inertia);
  }

  for (Row& r : rows) {
    SimWheel& w = *r.wheel;
    const Vector3 force = (r.normal * r.jUp + r.fwd * r.jFwd + r.side * r.jSide) / step;
    if (dynamic) {
      body.AddForceAtPosition(force, r.point, ForceMode::Force);
      if (r.ground != nullptr && r.ground->isDynamic()) r.ground->AddForceAtPosition(-force, r.point, ForceMode::Force);
    }
    w.spin_ = r.spin;
    WheelContact& c = w.contact_;
    c.point = r.point;
    c.normal = r.normal;
    c.collider = r.collider;
    c.forwardDir = r.fwd;
    c.sidewaysDir = r.side;
    c.force = r.jUp / step;
    c.forwardSlip = r.forwardSlip;
    c.sidewaysSlip = r.sideSlip;
    c.groundBody = r.ground;
  }
  for (SimWheel* w : wheels) {
    w->spinAngle_ = Mathf::Repeat(w->spinAngle_ + w->spin_ * step * Mathf::Rad2Deg, 360.0f);
  }
}

}  // namespace engine::physics
