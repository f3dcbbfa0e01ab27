/*
 * Registers the camera enums and the reflected camera types in a single call.
 */
#include "engine/camera/camera_rig.h"
#include "engine/core/enum_names.h"
#include "engine/core/objects.h"

namespace engine {

void RegisterCameraTypes() {
  // Each name is paired with its enumerator explicitly, so reordering the entries changes no
  // value. Text that uses a name depends on its exact spelling.
  RegisterEnum<RigUpdateMethod>("RigUpdateMethod",
                                {{"LateUpdate", RigUpdateMethod::LateUpdate}, {"Manual", RigUpdateMethod::Manual}});
  RegisterEnum<CameraBlendStyle>("CameraBlendStyle", {{"Cut", CameraBlendStyle::Cut},
                                                      {"EaseInOut", CameraBlendStyle::EaseInOut},
                                                      {"Linear", CameraBlendStyle::Linear}});
  RegisterTypes<LensSettings, CameraBlend, Camera, VirtualCamera, ThirdPersonFollow, CameraRigDriver>();
}

}  // namespace engine
