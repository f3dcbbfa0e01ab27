#pragma once
// ThirdPersonFollow: the body of a virtual camera that rides behind its follow target. The
// target's rotation carries the orbit: the camera sits on an arm from the target (a shoulder
// offset, then a vertical arm, both in the target's frame) and `cameraDistance` back along the
// target's forward axis, looking the way the target looks.
//
// Damping is per axis of the target's frame (x right, y up, z forward), in seconds: the time the
// tracked point needs to cover 99 % of a step of the target; 0 follows at once. A frame time of
// 0 moves nothing; a cut lands on the target at once.
//
// The drawn camera follows the target where it is drawn (between physics steps, when it rides on
// an interpolated body) with damping of its own, so the picture does not jitter; the orbit, the
// target's rotation, is the one game code gave it this frame.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform;

class ThirdPersonFollow final : public Behaviour {
 public:
  Vector3 damping;          // seconds per axis of the target's frame
  Vector3 shoulderOffset;   // metres, target's frame; x is mirrored by cameraSide
  float verticalArmLength = 0.0f;  // metres, along the target's up axis after the shoulder
  float cameraSide = 0.5f;         // 0 left shoulder, 1 right shoulder (x of the offset from -x to +x)
  float cameraDistance = 4.0f;     // metres behind the arm's end

  // The camera's pose for this frame, following `target`.
  void PlaceCamera(const Transform& target, float deltaTime, bool cut, Vector3& position, Quaternion& rotation);
  // The same for the drawn camera (it changes nothing game code reads).
  void PlaceDrawnCamera(const Transform& target, float deltaTime, bool cut, Vector3& position, Quaternion& rotation);

  // Share of the remaining distance covered in `deltaTime` with damping time `seconds`.
  static float DampingShare(float seconds, float deltaTime);

  static void Reflect(TypeBuilder<ThirdPersonFollow>& t);

 private:
  struct Track {
    Vector3 point;  // the damped target position
    bool placed = false;
  };
  Vector3 Place(Vector3 goal, Quaternion orbit, float deltaTime, bool cut, Track& track) const;
  // DampingShare of each axis of `damping`, kept for the damping and frame time it was worked
  // out for.
  Vector3 DampingShares(float deltaTime) const;

  Track tracked_;
  Track drawnTracked_;
  struct Shares {
    Vector3 damping;
    float deltaTime = 0.0f;
    Vector3 share;
    bool known = false;
  };
  mutable Shares shares_;
};

}  // namespace engine
