/*
 * Pushes the airborne chair sideways, as the steering input asks. Update advances a counter in
 * frame time, and FixedUpdate spends it: it pushes when the counter is above 0, then sets it back
 * to minus the interval. Start takes the camera and checks the parts once; the player reference
 * must already be set, as it is not looked up here.
 */
#include "player/jump/wc_air_control_ten_levels.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "input/InputGetKeys.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/root/player_ref_ten_levels.h"

void WcAirControlTenLevels::Start() {
  // Taken once, so a camera created or tagged later is not picked up.
  mainCamera = engine::FindWithTag("MainCamera");
  const PlayerRefTenLevels* root = player.get();
  hasParts_ = root != nullptr && root->wcController.get() != nullptr && root->rb.get() != nullptr;
  if (!hasParts_) {
    engine::LogError(engine::Format("{0} em {1}: player, wcController ou rigidbody não referenciado; o controle no ar "
                                    "fica desligado.",
                                    typeName(), gameObject().name()),
                     this);
  }
}

void WcAirControlTenLevels::Update() {
  // Only frames advance the counter, so when several physics steps fall in one frame, just the
  // first can push.
  if (seconds < 0.1f) seconds += engine::Time::deltaTime();
}

void WcAirControlTenLevels::FixedUpdate() {
  if (!hasParts_) return;
  const PlayerRefTenLevels* root = player.get();
  const BaseWheelchairController* controller = root != nullptr ? root->wcController.get() : nullptr;
  engine::Rigidbody* body = root != nullptr ? root->rb.get() : nullptr;
  if (controller == nullptr || body == nullptr || controller->isGrounded || seconds <= 0.0f) return;
  const engine::GameObject* camera = mainCamera.get();
  if (camera == nullptr) return;
  engine::Vector3 right = camera->transform().right();
  right.y = 0.0f;
  const engine::Vector3 direction = (right.normalized() * InputGetKeys::MoveWASD().x).normalized();
  // The acceleration acts for one physics step: 5 m/s^2 over a 0.02 s step adds 0.1 m/s.
  body->AddForce(direction * airControlForce, engine::ForceMode::Acceleration);
  seconds = -interval;
}

void WcAirControlTenLevels::Reflect(engine::TypeBuilder<WcAirControlTenLevels>& t) {
  t.Base<engine::Behaviour>();
  t.Field("airControlForce", &WcAirControlTenLevels::airControlForce);
  t.Field("interval", &WcAirControlTenLevels::interval);
  t.Field("player", &WcAirControlTenLevels::player);
}
