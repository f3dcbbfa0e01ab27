#pragma once
// CameraRigDriver: sits on the main camera's object and moves that object's Camera to the live
// virtual camera. It runs in its own phase of the frame, after every LateUpdate and the late
// tweens (FramePhase::CameraRig), so it sees where everything it follows ended up this frame.
//
// The first frame that places the camera cuts (no damping, no blend), also with a frame time of
// 0; damping acts from the second. A change of live camera blends from where the camera was to
// the new one. Once placed, a frame time of 0 (the game paused) moves nothing. Once something
// draws pictures (Camera::WantDrawnShots), each update also hands the camera its drawn shot,
// blended the same way.
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {

class Camera;
class VirtualCamera;

enum class RigUpdateMethod {
  LateUpdate = 0,  // in the camera-rig phase, late in every frame
  Manual = 1,      // only when ManualUpdate is called
};

enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, Linear = 2 };

struct CameraBlend {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 0.5f;  // seconds of game time

  static void Reflect(TypeBuilder<CameraBlend>& t);
};

class CameraRigDriver final : public Behaviour {
 public:
  RigUpdateMethod updateMethod = RigUpdateMethod::LateUpdate;
  CameraBlend defaultBlend;

  // The Camera on the driver's own object, or null.
  Camera* OutputCamera() const;
  // The virtual camera the driver follows now (after this frame's update), or null.
  VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
  bool IsLive(const VirtualCamera& camera) const { return active_.get() == &camera; }
  bool IsBlending() const { return blending_; }

  // One update with this frame's game delta time.
  void ManualUpdate();
  void UpdateRig(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<CameraRigDriver>& t);

 private:
  // `drawn`: the drawn shot, when one is worked out.
  void Apply(Camera& camera, const CameraState& state, const CameraState* drawn);

  Ref<VirtualCamera> active_;
  mutable Ref<Camera> camera_;  // OutputCamera's last answer
  bool placed_ = false;
  bool reportedNoCamera_ = false;
  bool blending_ = false;
  CameraState blendFrom_;
  CameraState blendFromDrawn_;
  CameraBlend blend_;
  float blendElapsed_ = 0.0f;
};

}  // namespace engine
