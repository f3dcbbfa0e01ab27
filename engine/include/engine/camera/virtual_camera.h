#pragma once
// VirtualCamera: one candidate shot for the rig. The rig driver on the main camera moves the
// camera to the live virtual camera: the enabled one with the highest priority, the most
// recently enabled winning a tie.
//
// Its pose each frame: placed by a ThirdPersonFollow body on the same object when it has one and
// a follow target, else its own object's pose; then, with a look-at target, turned to face it.
// Beside it, the drawn shot: the same placement from where things are drawn (bodies between
// physics steps), which the renderer takes the picture from.
#include <cstdint>

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {

class ThirdPersonFollow;
class Transform;

class VirtualCamera final : public Behaviour {
 public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  LensSettings lens;

  // The pose and lens of its last update; before the first one, its object's pose.
  CameraState state() const;
  // The drawn shot of its last update; before the first one, its object's drawn pose.
  CameraState drawnState() const;
  // The live camera of a rig driver this frame.
  bool IsLive() const;
  // Increases with every enable; the larger wins a priority tie.
  std::uint64_t activationSerial() const { return activationSerial_; }

  // Places the camera for this frame (the driver calls it on the live camera). `cut` forgets
  // the body's damping history: the camera lands on its target at once. The drawn shot is
  // placed too when `drawShot` (something draws pictures).
  void UpdateCameraState(float deltaTime, bool cut, bool drawShot);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<VirtualCamera>& t);

 private:
  CameraState state_;
  CameraState drawnState_;
  Ref<ThirdPersonFollow> body_;  // the ThirdPersonFollow on its object, once found
  bool updated_ = false;
  bool drawnUpdated_ = false;  // the last update placed the drawn shot
  std::uint64_t activationSerial_ = 0;
};

}  // namespace engine
