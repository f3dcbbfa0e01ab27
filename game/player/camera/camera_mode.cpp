/*
 * Ties the name of each camera view to its ECameraMode value in the engine's registry.
 */
#include "player/camera/camera_mode.h"

#include "engine/core/enum_names.h"

void RegisterCameraModeEnum() {
  engine::RegisterEnum<ECameraMode>("ECameraMode",
                                    {{"ThirdPerson", ECameraMode::ThirdPerson}, {"FirstPerson", ECameraMode::FirstPerson}});
}
