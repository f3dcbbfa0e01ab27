#include "player/camera/cam_controller_ten_levels.h"

#include <cmath>

#include "core/save/save_manager.h"
#include "engine/core/type_registry.h"

using GameManager::SaveManager::SaveManager;

void CamControllerTenLevels::Start() {
  const float stored = SaveManager::Load<float>(kDistanceKey, kDefaultDistance);
  currentCamDistance = std::isfinite(stored) ? stored : kDefaultDistance;
  currentMode = SaveManager::Load<ECameraMode>(kModeKey, ECameraMode::ThirdPerson);
  TakePivotOrigin();
  SetCameraMode(currentMode);
  if (currentMode == ECameraMode::ThirdPerson) BaseStart();
}

void CamControllerTenLevels::OnDestroy() {
  SaveManager::Save<float>(kDistanceKey, currentCamDistance);
  SaveManager::Save<ECameraMode>(kModeKey, currentMode);
}

void CamControllerTenLevels::Reflect(engine::TypeBuilder<CamControllerTenLevels>& t) {
  t.Base<TwoViewCameraController>();
}
