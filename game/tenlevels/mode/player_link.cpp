/*
 * Gives the mode one place to look up the components of a spawned player and work with them. Each
 * lookup starts at the player root and treats an absent part as a normal case: the setup and event
 * functions log it and carry on, while the grounded query quietly answers false. Events are handed
 * out together with a reference to their owner, so the caller can keep them beyond the call.
 */
#include "tenlevels/mode/player_link.h"

#include <string>

#include "engine/core/log.h"
#include "player/base_player_ref.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/fall/wc_fallen_detect_ten_levels.h"
#include "player/friction/base_wc_friction_data.h"
#include "player/jump/wc_jump_feature_ten_levels.h"
#include "player/presets/wheel_chair_data_preset.h"
#include "player/root/player_ref_ten_levels.h"

namespace GameManager::TenLevelsManager::PlayerLink {

namespace {
void ReportMissing(const char* part, const PlayerRefTenLevels& root) {
  engine::LogError(std::string("<color=orange>[TenLevelsGameMode]</color> ") + part + " ausente no player " +
                       root.gameObject().name() + "; passo ignorado",
                   &root);
}
}  // namespace

// A null root also gives null, so the caller needs a single test for both cases.
PlayerRefTenLevels* AsTenLevelsRoot(BasePlayerRef* root) { return dynamic_cast<PlayerRefTenLevels*>(root); }

void ApplyPreset(PlayerRefTenLevels& root, WheelChairDataPreset* preset) {
  // Without a preset neither part is touched, and both keep the values they had.
  if (preset == nullptr) {
    ReportMissing("wcPreset", root);
    return;
  }
  if (BaseWheelchairController* controller = root.WcController()) {
    controller->ApplyPreset(preset);
  } else {
    ReportMissing("wcController", root);
  }
  // Checked apart from the controller, so a chair lacking one of the two still gets the other set
  // up.
  if (WcFricctionDataTenLevels* friction = root.FricctionPreset()) {
    friction->ApplyPreset(preset);
  } else {
    ReportMissing("fricctionPreset", root);
  }
}

PartEvent FirstMovementEvent(PlayerRefTenLevels& root) {
  BaseWheelchairController* controller = root.WcController();
  if (controller == nullptr) {
    ReportMissing("wcController", root);
    // An empty PartEvent yields null from get, so the caller subscribes to nothing and needs no
    // special case.
    return {};
  }
  return {&controller->OnFirstMovement, engine::RefBase(controller)};
}

PartEvent FallenEvent(PlayerRefTenLevels& root) {
  WcFallenDetectTenLevels* detector = root.FallDetect();
  if (detector == nullptr) {
    ReportMissing("fallDetect", root);
    return {};
  }
  return {&detector->OnFallenEvent, engine::RefBase(detector)};
}

PartEvent JumpEvent(PlayerRefTenLevels& root) {
  WcJumpFeatureTenLevels* jump = root.JumpFeature();
  if (jump == nullptr) {
    ReportMissing("jumpFeature", root);
    return {};
  }
  return {&jump->OnJump, engine::RefBase(jump)};
}

bool IsGrounded(const PlayerRefTenLevels& root) {
  const BaseWheelchairController* controller = root.WcController();
  return controller != nullptr && controller->IsGrounded();
}

}  // namespace GameManager::TenLevelsManager::PlayerLink
