/*
 * Gives the chair a horizontal push in mid-jump. Awake keeps a single component alive through the
 * static instance, and Start decides once whether the needed parts exist. Each frame Update copies
 * the jump feature's isJumping into canUseBoost, clears boostUsed when the controller is grounded,
 * and then lets BoostStep act on a press. BoostStep raises OnAirBoost, pushes the controller's
 * rigid body by impulse or by direct velocity, and marks the boost as used.
 */
#include "player/jump/wc_air_boost_feature_ten_levels.h"

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/static_reset.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/input/input_action.h"
#include "engine/physics/rigidbody.h"
#include "input/InputGetKeys.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/jump/wc_jump_feature_ten_levels.h"
#include "player/root/player_ref_ten_levels.h"

engine::Ref<WcAirBoostFeatureTenLevels> WcAirBoostFeatureTenLevels::instance;

namespace {

// Clears the instance on a static reset; a reference surviving the reset would make the next
// component destroy itself in Awake.
const bool kResetRegistered = engine::RegisterStaticReset([] { WcAirBoostFeatureTenLevels::instance.Reset(); });

bool BoostPressed() {
  const engine::input::InputAction* boost = InputGetKeys::WheelchairFreeMove().Boost();
  return boost != nullptr && boost->WasPressedThisFrame();
}

}  // namespace

void RegisterAirBoostTypeEnum() {
  using T = WcAirBoostFeatureTenLevels::AirBoostType;
  // A new boost type needs a pair here and a branch in BoostStep, which treats whatever is not
  // DirectVelocity as an impulse.
  engine::RegisterEnum<T>("AirBoostType", {{"PhysicsImpulse", T::PhysicsImpulse}, {"DirectVelocity", T::DirectVelocity}});
}

void WcAirBoostFeatureTenLevels::Awake() {
  (void)kResetRegistered;
  // The first component wins; a later one removes itself before touching the shared instance.
  if (instance.get() != nullptr) {
    engine::Destroy(this);
    return;
  }
  instance = this;
  if (player.get() == nullptr) player = GetComponent<PlayerRefTenLevels>();
}

void WcAirBoostFeatureTenLevels::Start() {
  const PlayerRefTenLevels* root = player.get();
  hasParts_ = root != nullptr && root->jumpFeature.get() != nullptr && root->wcController.get() != nullptr &&
              root->wcController->rb.get() != nullptr;
  if (!hasParts_) {
    engine::LogError(engine::Format("{0} em {1}: player, jumpFeature, wcController ou rigidbody não referenciado; o "
                                    "boost fica desligado.",
                                    typeName(), gameObject().name()),
                     this);
  }
}

void WcAirBoostFeatureTenLevels::Update() {
  if (!hasParts_) return;
  const PlayerRefTenLevels* root = player.get();
  const WcJumpFeatureTenLevels* jump = root != nullptr ? root->jumpFeature.get() : nullptr;
  const BaseWheelchairController* controller = root != nullptr ? root->wcController.get() : nullptr;
  if (jump == nullptr || controller == nullptr) return;
  canUseBoost = jump->isJumping;
  // Cleared before BoostStep, so the same frame already sees the boost as available.
  if (boostUsed && controller->isGrounded) boostUsed = false;
  BoostStep();
}

void WcAirBoostFeatureTenLevels::BoostStep() {
  // Presses are not stored: one made outside a jump or after the boost is spent has no later
  // effect.
  if (!canUseBoost || boostUsed || !BoostPressed()) return;
  // Dereferenced without a test because Update, the caller, has just checked player and
  // controller; the body is not checked there, hence the test below.
  const BaseWheelchairController& controller = *player->wcController;
  engine::Rigidbody* body = controller.rb.get();
  if (body == nullptr) return;
  OnAirBoost.Invoke();
  engine::Log("BOOST USADO");
  engine::Vector3 direction = controller.transform().forward();
  direction.y = 0.0f;
  // Restores full strength after flattening: a forward of (0.6, 0.8, 0) becomes (0.6, 0, 0), then
  // (1, 0, 0).
  direction = direction.normalized();
  if (boostType == AirBoostType::DirectVelocity) {
    // The linear velocity is replaced below in either case, which also sets vertical speed to 0;
    // what the flag decides is whether the spin stops.
    if (zerarInerciaAntes) {
      body->set_velocity(engine::Vector3::zero());
      body->set_angularVelocity(engine::Vector3::zero());
    }
    body->set_velocity(direction * boostForce);
  } else {
    // Adds to the present motion, so vertical speed is kept; 2500 N s changes a 100 kg body's
    // speed by 25 m/s.
    body->AddForce(direction * boostForce, engine::ForceMode::Impulse);
  }
  boostUsed = true;
}

void WcAirBoostFeatureTenLevels::Reflect(engine::TypeBuilder<WcAirBoostFeatureTenLevels>& t) {
  t.Base<engine::Behaviour>();
  t.Field("boostForce", &WcAirBoostFeatureTenLevels::boostForce);
  t.Field("boostType", &WcAirBoostFeatureTenLevels::boostType);
  t.Field("zerarInerciaAntes", &WcAirBoostFeatureTenLevels::zerarInerciaAntes);
  t.Field("player", &WcAirBoostFeatureTenLevels::player);
  t.Field("OnAirBoost", &WcAirBoostFeatureTenLevels::OnAirBoost);
}
