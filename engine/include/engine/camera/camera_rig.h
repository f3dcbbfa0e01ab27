#pragma once
// The camera module in one include, and its type registration.
#include "engine/camera/camera.h"
#include "engine/camera/camera_rig_driver.h"
#include "engine/camera/camera_state.h"
#include "engine/camera/third_person_follow.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

// Registers the module's components, records and enumerations so content can author them.
// Safe to call more than once.
void RegisterCameraTypes();

}  // namespace engine
