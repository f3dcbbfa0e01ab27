#include "engine/camera/camera_rig_driver.h"

#include "camera_rig_service.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {
float BlendWeight(CameraBlendStyle style, float t) {
  t = Mathf::Clamp01(t);
  return style == CameraBlendStyle::EaseInOut ? t * t * (3.0f - 2.0f * t) : t;
}
}  // namespace

void CameraBlend::Reflect(TypeBuilder<CameraBlend>& t) {
  t.Field("style", &CameraBlend::style);
  t.Field("time", &CameraBlend::time);
}

Camera* CameraRigDriver::OutputCamera() const {
  // The first Camera of the object stays the first until it is destroyed (components are only
  // ever appended), and then the Ref reads empty: only a missing camera is looked for again.
  if (camera_.get() == nullptr) camera_ = GetComponent<Camera>();
  return camera_.get();
}

void CameraRigDriver::ManualUpdate() { UpdateRig(Time::deltaTime()); }

void CameraRigDriver::UpdateRig(float deltaTime) {
  // A paused frame moves nothing; the very first placement is a cut, not a move, so a camera
  // spawned while the game stands still (a level loading) still starts on its shot.
  if (!(deltaTime > 0.0f) && placed_) return;
  Camera* camera = OutputCamera();
  if (camera == nullptr) {
    if (!reportedNoCamera_) {
      LogError(Format("CameraRigDriver on '{0}' has no Camera on its object: it moves nothing", gameObject().name()),
               this);
      reportedNoCamera_ = true;
    }
    return;
  }
  const CameraRigService& rig = CameraRigService::Current();
  VirtualCamera* live = rig.LiveCamera();
  if (live == nullptr) {
    active_.Reset();
    blending_ = false;
    return;
  }
  const bool changed = active_.get() != live;
  if (changed && placed_ && defaultBlend.style != CameraBlendStyle::Cut && defaultBlend.time > 0.0f) {
    // A new shot blends from wherever the camera is now, mid-blend included.
    blendFrom_.position = camera->transform().position();
    blendFrom_.rotation = camera->transform().rotation();
    blendFrom_.lens = {camera->fieldOfView, camera->nearClipPlane, camera->farClipPlane};
    const Pose drawnFrom = camera->DrawnPose();
    blendFromDrawn_ = {drawnFrom.position, drawnFrom.rotation, blendFrom_.lens};
    blend_ = defaultBlend;
    blendElapsed_ = 0.0f;
    blending_ = true;
  } else if (changed) {
    blending_ = false;
  }
  active_ = live;
  // A camera that was not live last frame has no damping history worth keeping.
  const bool drawShot = rig.drawnShotsWanted();
  live->UpdateCameraState(deltaTime, !placed_ || changed, drawShot);
  CameraState out = live->state();
  CameraState drawn;
  if (drawShot) drawn = live->drawnState();
  if (blending_) {
    blendElapsed_ += deltaTime;
    const float t = blendElapsed_ / blend_.time;
    out = CameraState::Lerp(blendFrom_, out, BlendWeight(blend_.style, t));
    if (drawShot) drawn = CameraState::Lerp(blendFromDrawn_, drawn, BlendWeight(blend_.style, t));
    if (t >= 1.0f) blending_ = false;
  }
  Apply(*camera, out, drawShot ? &drawn : nullptr);
  placed_ = true;
}

void CameraRigDriver::Apply(Camera& camera, const CameraState& state, const CameraState* drawn) {
  camera.transform().SetPositionAndRotation(state.position, state.rotation);
  camera.fieldOfView = state.lens.fieldOfView;
  camera.nearClipPlane = state.lens.nearClipPlane;
  camera.farClipPlane = state.lens.farClipPlane;
  if (drawn != nullptr) camera.SetDrawnShot({drawn->position, drawn->rotation});
}

void CameraRigDriver::OnEnable() { CameraRigService::Current().Enable(*this); }

void CameraRigDriver::OnDisable() {
  if (CameraRigService* rig = Runtime::Get().FindService<CameraRigService>()) rig->Disable(*this);
}

void CameraRigDriver::Reflect(TypeBuilder<CameraRigDriver>& t) {
  t.Base<Behaviour>();
  t.Field("updateMethod", &CameraRigDriver::updateMethod);
  t.Field("defaultBlend", &CameraRigDriver::defaultBlend);
}

}  // namespace engine
