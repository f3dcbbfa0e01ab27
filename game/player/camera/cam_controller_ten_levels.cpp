/*
 * Restores the saved zoom distance and view before the camera is set up, and saves both when it is
 * destroyed.
 */
#include "player/camera/cam_controller_ten_levels.h"

#include <cmath>

#include "core/save/save_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

using GameManager::SaveManager::SaveManager;

void CamControllerTenLevels::Start() {
  const float stored = SaveManager::Load<float>(kDistanceKey, kDefaultDistance);
  // A NaN or infinity would survive the easing in SetupDistance and never return to a usable
  // distance.
  currentCamDistance = std::isfinite(stored) ? stored : kDefaultDistance;
  currentMode = SaveManager::Load<ECameraMode>(kModeKey, ECameraMode::ThirdPerson);
  if (currentMode != ECameraMode::ThirdPerson && currentMode != ECameraMode::FirstPerson) {
    engine::LogWarning(engine::Format("{0}: '{1}' guarda um modo de câmera desconhecido ({2}); usando ThirdPerson.",
                                      typeName(), kModeKey, static_cast<int>(currentMode)),
                       this);
    currentMode = ECameraMode::ThirdPerson;
  }
  // Must come before first-person rotation, which moves the pivot away from this position.
  TakePivotOrigin();
  // Precedes BaseStart because entering third person overwrites targetPitch from fpsLocalPitch,
  // which would discard the start pitch.
  SetCameraMode(currentMode);
  if (currentMode == ECameraMode::ThirdPerson) BaseStart();
}

void CamControllerTenLevels::OnDestroy() {
  // A camera that never started never read the stored view: writing would replace it with defaults.
  if (!started()) return;
  SaveManager::Save<float>(kDistanceKey, currentCamDistance);
  SaveManager::Save<ECameraMode>(kModeKey, currentMode);
}

void CamControllerTenLevels::Reflect(engine::TypeBuilder<CamControllerTenLevels>& t) {
  t.Base<TwoViewCameraController>();
}
