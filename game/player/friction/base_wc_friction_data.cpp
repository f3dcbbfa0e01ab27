/*
 * Matches the wheels' grip to the ground under the chair. Update reads the tag below, picks
 * friction data for it, writes the curves to the wheels when the choice changes and caps the speed
 * on limited ground. FixedUpdate takes the data Update chose and, if its table entry asks for it,
 * makes the controller skid sideways. ApplyPreset swaps the friction table and the suspension
 * springs together.
 */
#include "player/friction/base_wc_friction_data.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "player/base_player_ref.h"
#include "player/camera/base_camera_controller.h"
#include "player/controller/base_wheelchair_controller.h"

namespace {

// Null when either the player or its controller is unset or gone, so callers need a single check.
BaseWheelchairController* ControllerOf(const engine::Ref<BasePlayerRef>& player) {
  BasePlayerRef* root = player.get();
  return root != nullptr ? root->wcController.get() : nullptr;
}

}  // namespace

void BaseWcFrictionData::Awake() {
  BasePlayerRef* root = player.get();
  // Checked once at start; if it fails, Update and FixedUpdate stay idle even when a player is
  // assigned later.
  hasParts_ = root != nullptr && root->wcController.get() != nullptr;
  if (!hasParts_) {
    engine::LogError(engine::Format("{0} em {1}: player ou wcController não referenciado; o atrito não é aplicado.",
                                    typeName(), gameObject().name()),
                     this);
  }
}

// Casts a ray straight down from this object and returns the tag of the first collider hit. A
// miss, or a hit on something carrying the player's tag, gives "Untagged"; the ray is not
// continued past such a hit.
std::string BaseWcFrictionData::GetGroundTag() {
  const BasePlayerRef* root = player.get();
  // The mask is inverted in the cast: a player mask of 8 (layer 3) lets the ray see every layer
  // but 3. Without a player the mask is 0 and no layer is left out.
  const std::uint32_t playerMask = root != nullptr ? root->playerLayer.value : 0u;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(transform().position(), engine::Vector3::down(), hit, detectGroundDistance, ~playerMask,
                               engine::QueryTriggerInteraction::Ignore)) {
    const std::string& tag = hit.collider->gameObject().tag();
    if (root == nullptr || tag != root->playerTag) return tag;
  }
  engine::Log("NÃO Acertou: ");
  return "Untagged";
}

// The first entry with the tag wins, so order matters when tags repeat. A matching entry whose
// data is unset returns null rather than the default.
WheelFrictionData* BaseWcFrictionData::GetDataWithTag(const std::string& tag) const {
  for (const WcFricctionSetup& setup : frictionDatas) {
    if (setup.tag == tag) return setup.data.get();
  }
  return defaultFriction.get();
}

// Finds the table entry by the identity of its data, so default or steep-slope data that is not in
// the table gives null. The pointer refers into `frictionDatas` and must not be kept across a
// change to that list, such as ApplyPreset.
const WcFricctionSetup* BaseWcFrictionData::GetWcFricctionSetup(const WheelFrictionData* data) const {
  for (const WcFricctionSetup& setup : frictionDatas) {
    if (setup.data.get() == data) return &setup;
  }
  return nullptr;
}

// Looks the controller up again on each call, so work resumes if the player gets a controller
// back.
BaseWheelchairController* BaseWcFrictionData::LiveController() {
  if (BaseWheelchairController* controller = ControllerOf(player)) return controller;
  // The player or its controller was destroyed after start: said once, then the friction stays as it was.
  if (!lostReported_) {
    lostReported_ = true;
    engine::LogError(engine::Format("{0} em {1}: player ou wcController perdido; o atrito deixa de ser aplicado.",
                                    typeName(), gameObject().name()),
                     this);
  }
  return nullptr;
}

void BaseWcFrictionData::Update() {
  if (!hasParts_) return;
  BaseWheelchairController* live = LiveController();
  if (live == nullptr) return;
  BaseWheelchairController& controller = *live;

  getCurrentGroundTag = GetGroundTag();
  WheelFrictionData* chosen = GetDataWithTag(getCurrentGroundTag);
  // Steep ground swaps the default and the high friction; no- and low-friction ground keeps its own.
  if (controller.getCurrentSlope > slope &&
      (chosen == defaultFriction.get() || chosen == hightFricction.data.get())) {
    chosen = hightSlopesFricction.get();
  }
  // Set again only when it changes: a ref's assignment shares the target's liveness block.
  if (chosen == nullptr || chosen != currentFrictionData.get()) currentFrictionData = chosen;

  // Curves are pushed only when the chosen data changes, so values edited inside the same data
  // reach the wheels only after another choice has been applied in between.
  if (chosen != lastAppliedData.get()) {
    lastAppliedData = chosen;
    // With no data chosen the wheels keep the curves they had; the null is still recorded, so the
    // next real choice is applied.
    if (chosen != nullptr) {
      const engine::WheelFrictionCurve forward = chosen->GetForwardFrictionCurve();
      const engine::WheelFrictionCurve sideways = chosen->GetSidewaysFrictionCurve();
      for (const engine::Ref<engine::WheelCollider>* wheel :
           {&controller.wheels.wheelRR, &controller.wheels.wheelRL, &controller.wheels.wheelFR,
            &controller.wheels.wheelFL}) {
        if (engine::WheelCollider* w = wheel->get()) {
          w->set_forwardFriction(forward);
          w->set_sidewaysFriction(sideways);
        }
      }
    }
  }

  if (limitSpeed && getCurrentGroundTag == "SpeedLimited") {
    engine::Log("Speed Limited");
    // The player's body comes first, the controller's is the fallback. `player` can be
    // dereferenced here because LiveController has just reached the controller through it.
    if (engine::Rigidbody* body = player->rb.get() != nullptr ? player->rb.get() : controller.rb.get()) {
      const engine::Vector3 v = body->velocity();
      const float speed = v.magnitude();
      // Scales the whole vector, vertical part included, and keeps its direction: (6, 0, 8) has
      // speed 10, and a limit of 5 makes it (3, 0, 4). The tiny threshold avoids dividing by a
      // speed near zero when the limit itself is about zero.
      if (speed > maxSpeedLimit) body->set_velocity(speed > 0.00001f ? v / speed * maxSpeedLimit : engine::Vector3::zero());
    }
  }
}

void BaseWcFrictionData::FixedUpdate() {
  if (!hasParts_ || currentFrictionData.get() == nullptr) return;
  const WcFricctionSetup* setup = GetWcFricctionSetup(currentFrictionData.get());
  // Only ground whose entry sets `movePlayer` skids; data from outside the table has no entry and
  // ends here too.
  if (setup == nullptr || !setup->movePlayer) return;
  BaseWheelchairController* controller = LiveController();
  if (controller == nullptr) return;
  const BaseCameraController* camera = player->camController.get();
  engine::Camera* mainCamera = camera != nullptr ? camera->MainCamera() : nullptr;
  // A missing camera is passed on as null, which SkiddingMove accepts by pushing nowhere.
  controller->SkiddingMove(mainCamera != nullptr ? &mainCamera->gameObject() : nullptr);
}

// Replaces the friction data at once, but the wheels get the new curves only in the next Update,
// while the springs are written here directly. Without a controller the table still changes and
// the springs are skipped.
void BaseWcFrictionData::ApplyPreset(const WheelChairDataPreset* preset) {
  if (preset == nullptr) return;
  const WheelsFricctionAndSpringData& data = preset->wheelsFricctionAndSpring;
  defaultFriction = data.defaultFriction;
  hightSlopesFricction = data.hightSlopesFricction;
  slope = data.slope;
  // Only the data is replaced; the entry's other settings, such as its tag and `movePlayer`, stay.
  noFricction.data = data.noFricction;
  lowFricction.data = data.lowFricction;
  hightFricction.data = data.hightFricction;
  // The table holds copies, so it is rebuilt after the three entries have their new data. Any
  // other entries it held are dropped.
  frictionDatas.clear();
  frictionDatas.push_back(noFricction);
  frictionDatas.push_back(lowFricction);
  frictionDatas.push_back(hightFricction);
  if (BaseWheelchairController* controller = ControllerOf(player)) {
    const engine::JointSpring rear = preset->GetRearSuspensionSpring();
    const engine::JointSpring front = preset->GetFrontSuspensionSpring();
    if (auto* w = controller->wheels.wheelRR.get()) w->set_suspensionSpring(rear);
    if (auto* w = controller->wheels.wheelRL.get()) w->set_suspensionSpring(rear);
    if (auto* w = controller->wheels.wheelFR.get()) w->set_suspensionSpring(front);
    if (auto* w = controller->wheels.wheelFL.get()) w->set_suspensionSpring(front);
  }
}

// The ground tag and the current and last applied data are worked out while running and are not
// registered.
void BaseWcFrictionData::Reflect(engine::TypeBuilder<BaseWcFrictionData>& t) {
  t.Base<engine::Behaviour>();
  t.Field("defaultFriction", &BaseWcFrictionData::defaultFriction);
  t.Field("slope", &BaseWcFrictionData::slope);
  t.Field("hightSlopesFricction", &BaseWcFrictionData::hightSlopesFricction);
  t.Field("drawGizmos", &BaseWcFrictionData::drawGizmos);
  t.Field("detectGroundDistance", &BaseWcFrictionData::detectGroundDistance);
  t.Field("limitSpeed", &BaseWcFrictionData::limitSpeed);
  t.Field("maxSpeedLimit", &BaseWcFrictionData::maxSpeedLimit);
  t.Field("noFricction", &BaseWcFrictionData::noFricction);
  t.Field("lowFricction", &BaseWcFrictionData::lowFricction);
  t.Field("hightFricction", &BaseWcFrictionData::hightFricction);
  t.Field("frictionDatas", &BaseWcFrictionData::frictionDatas);
  t.Field("player", &BaseWcFrictionData::player);
}

// Adds no fields of its own; the behaviour and the settings come from the base.
void WcFricctionDataTenLevels::Reflect(engine::TypeBuilder<WcFricctionDataTenLevels>& t) {
  t.Base<BaseWcFrictionData>();
}

void DefaultWcFrictionData::Reflect(engine::TypeBuilder<DefaultWcFrictionData>& t) {
  t.Base<BaseWcFrictionData>();
}
