#pragma once
// The ten-levels player camera: the two views, with the zoom distance and the view kept in the
// default save file across runs ("TenLevelsCameraDistance", default 4.5 m; "CamFpsModeTenLevels",
// default ThirdPerson). Both are read at start and written when the camera is destroyed (the
// level scene unloads, or the application quits); a camera destroyed before its start writes
// nothing, and a stored mode that is no view reads as ThirdPerson.
#include "engine/core/type_builder_fwd.h"
#include "player/camera/two_view_camera_controller.h"

class CamControllerTenLevels : public TwoViewCameraController {
 public:
  static constexpr const char* kDistanceKey = "TenLevelsCameraDistance";
  static constexpr const char* kModeKey = "CamFpsModeTenLevels";
  static constexpr float kDefaultDistance = 4.5f;

  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<CamControllerTenLevels>& t);
};
