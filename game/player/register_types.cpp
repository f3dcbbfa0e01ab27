/*
 * Makes the wheelchair player's types known to the engine's type registry in one pass. It begins
 * with the engine and audio types the player is authored with, goes on to the enumerations, and
 * ends with the player's own records, assets and components, grouped by feature. The field lists
 * come from the static Reflect functions of the types, such as the one in CollisionAddImpulse.
 */
#include "player/register_types.h"

#include "audio/register_types.h"
#include "engine/animation/animation.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/objects.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "player/camera/base_camera_controller.h"
#include "player/camera/cam_controller_ten_levels.h"
#include "player/camera/camera_mode.h"
#include "player/camera/default_camera_controller.h"
#include "player/camera/fps_camera.h"
#include "player/controller/debug_movement_controller.h"
#include "player/controller/default_wheelchair_controller.h"
#include "player/controller/empty_wheelchai_controller.h"
#include "player/controller/wc_controller_ten_levels.h"
#include "player/controller/wheelchair_enums.h"
#include "player/fall/base_fall_height_detector.h"
#include "player/fall/base_fallen_detector.h"
#include "player/fall/wc_fall_height_ten_levels.h"
#include "player/fall/wc_fallen_detect_ten_levels.h"
#include "player/friction/base_wc_friction_data.h"
#include "player/jump/base_jump_feature.h"
#include "player/jump/wc_air_boost_feature_ten_levels.h"
#include "player/jump/wc_air_control_ten_levels.h"
#include "player/jump/wc_jump_feature_ten_levels.h"
#include "player/presentation/base_player_anim_controller.h"
#include "player/presentation/engine_sound_controller.h"
#include "player/presentation/player_audio_manager.h"
#include "player/presentation/shadow_blob_setup.h"
#include "player/presentation/wc_anim_controller_ten_levels.h"
#include "player/presets/temp_wheel_chair_data_preset.h"
#include "player/presets/wheel_chair_data_preset.h"
#include "player/presets/wheel_friction_data.h"
#include "player/push/collision_add_impulse.h"
#include "player/push/obstacle_pump_setup.h"
#include "player/root/default_player_ref.h"
#include "player/root/player_ref_ten_levels.h"

namespace WheelchairPlayer {

// A new player component or asset has to be added to one of the lists below. Writing its Reflect
// function only describes the fields; it does not enter the type here.
void RegisterTypes() {
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();
  engine::RegisterCameraTypes();
  engine::RegisterAnimationTypes();
  // The qualifier matters: inside this namespace a plain RegisterTypes() would name this very
  // function and recurse without end.
  GlobalAudio::RegisterTypes();
  RegisterWheelchairEnums();
  RegisterCameraModeEnum();
  RegisterAirBoostTypeEnum();
  // WheelsFricctionAndSpringData holds references to WheelFrictionData, so the record and the
  // asset it points to are registered together.
  engine::RegisterTypes<WcSpeedSetup, WC, WT, WheelFrictionData, WheelsFricctionAndSpringData, WheelChairDataPreset,
                        TempWheelChairDataPreset, WcFricctionSetup>();
  engine::RegisterTypes<BaseWheelchairController, WcControllerTenLevels, DefaultWheelchairController,
                        EmptyWheelchaiController, DebugMovementController>();
  engine::RegisterTypes<BaseWcFrictionData, WcFricctionDataTenLevels, DefaultWcFrictionData>();
  // Both concrete roots name BasePlayerRef as their base in Reflect, so the base is registered
  // along with them.
  engine::RegisterTypes<BasePlayerRef, PlayerRefTenLevels, DefaultPlayerRef>();
  engine::RegisterTypes<BaseCameraController, TwoViewCameraController, CamControllerTenLevels, FpsCamera,
                        DefaultCameraController>();
  engine::RegisterTypes<WcFallenDetectTenLevels, WcFallHeightTenLevels, BaseFallenDetector, DefaultFallenDetector,
                        BaseFallHeightDetector, DefaultFallHeightDetector>();
  engine::RegisterTypes<WcJumpFeatureTenLevels, BaseJumpFeature, DefaultJumpFeature, WcAirBoostFeatureTenLevels,
                        WcAirControlTenLevels>();
  // These two work as a pair: CollisionAddImpulse looks for ObstaclePumpSetup on the object it
  // hits, so content must be able to author both.
  engine::RegisterTypes<ObstaclePumpSetup, CollisionAddImpulse>();
  engine::RegisterTypes<WcAnimControllerTenLevels, BasePlayerAnimController, DefaultPlayerAnimController,
                        PlayerAudioManager, EngineSoundController, ShadowBlobSetup>();
}

}  // namespace WheelchairPlayer
