/*
 * Takes a body through three phases in FixedUpdate: in the air, floating by force, then bobbing
 * along a set path. hasEnteredWater latches the first change, and the time since enterTime decides
 * the second. Float works through forces and leaves the motion to physics, while Settle sets the
 * height itself and cancels vertical velocity. Upright runs in both water phases. Start must
 * record the body's own damping first, because the air phase writes it back.
 */
#include "levelobjects/platforms/water_float_and_bobbing.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/own_parts.h"

namespace GameManager::TenLevelsManager {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Horizontal velocity is kept, so the prop can still drift sideways.
void StopVertical(engine::Rigidbody& body) {
  const engine::Vector3 v = body.velocity();
  body.set_velocity({v.x, 0.0f, v.z});
}

}  // namespace

void WaterFloatAndBobbing::Start() {
  engine::Rigidbody* body = LevelObjects::OwnBody(*this, rb);
  if (body == nullptr) return;
  originalLinearDamping = body->drag();
  originalAngularDamping = body->angularDrag();
}

void WaterFloatAndBobbing::FixedUpdate() {
  engine::Rigidbody* body = rb.get();
  if (body == nullptr) return;
  const float dt = engine::Time::fixedDeltaTime();
  // Nothing here clears the flag, so a prop that bobs above the water level does not return to the
  // air phase.
  if (!hasEnteredWater) {
    if (body->position().y > waterLevel) {
      body->set_drag(originalLinearDamping);
      body->set_angularDrag(originalAngularDamping);
      return;
    }
    hasEnteredWater = true;
    // Starts both the floating period and the phase of the bobbing wave.
    enterTime = engine::Time::time();
    body->set_drag(waterDrag);
    body->set_angularDrag(waterAngularDrag);
  }
  Upright(*body, dt);
  if (engine::Time::time() - enterTime < floatDuration) {
    Float(*body);
  } else {
    Settle(*body, dt);
  }
}

void WaterFloatAndBobbing::Upright(engine::Rigidbody& body, float dt) {
  const engine::Quaternion current = body.rotation();
  // The shortest turn that brings the body's up axis to world up, applied in world space on top of
  // the current rotation, so the tilt is removed without an added spin about the vertical.
  const engine::Quaternion upright = engine::Quaternion::FromToRotation(current * engine::Vector3::up(),
                                                                        engine::Vector3::up()) * current;
  // With a rate of 5 and a step of 0.02 s, each step closes 0.1 of the remaining tilt, so the turn
  // slows as it nears upright.
  body.MoveRotation(engine::Quaternion::Slerp(current, upright, rotationSmooth * dt));
}

void WaterFloatAndBobbing::Float(engine::Rigidbody& body) {
  const engine::Vector3 p = body.position();
  const float depth = waterLevel - p.y;
  if (depth <= 0.0f) return;
  // Acceleration mode ignores mass: 0.3 m deep at a force of 15 gives 4.5 m/s2 for light and heavy
  // props alike.
  body.AddForce(engine::Vector3::up() * (floatForce * depth), engine::ForceMode::Acceleration);
  if (depth > maxSubmersionDepth) {
    body.set_position({p.x, waterLevel - maxSubmersionDepth, p.z});
    // Only sinking is stopped; a body already rising keeps its speed.
    if (body.velocity().y < 0.0f) StopVertical(body);
  }
}

void WaterFloatAndBobbing::Settle(engine::Rigidbody& body, float dt) {
  const float wave = std::sin(kTwoPi * bobFrequency * (engine::Time::time() - enterTime));
  const engine::Vector3 p = body.position();
  // True on the first settling step only, since one of the two flags is set from then on.
  if (!isTransitioning && !bobbingStarted) {
    isTransitioning = true;
    initialY = p.y;
    bobCenterY = waterLevel;
    transitionTimer = 0.0f;
    StopVertical(body);
  }
  float y = bobCenterY + bobAmplitude * wave;
  if (isTransitioning) {
    transitionTimer += dt;
    // A duration of 0 or less skips the easing and avoids dividing by zero.
    const float t = transitionDuration > 0.0f ? engine::Mathf::Clamp01(transitionTimer / transitionDuration) : 1.0f;
    // Eases toward the moving wave and not a fixed height, so at t = 1 the prop is on the wave and
    // does not jump. From -0.4 toward 0.1 at t = 0.5 gives -0.15.
    y = initialY + t * (y - initialY);
    if (t >= 1.0f) {
      isTransitioning = false;
      bobbingStarted = true;
    }
  }
  body.MovePosition({p.x, y, p.z});
  // Keeps gravity from building up a falling speed between steps.
  StopVertical(body);
}

// Only the settings and the body are listed; the phase flags, timers and recorded damping are not.
void WaterFloatAndBobbing::Reflect(engine::TypeBuilder<WaterFloatAndBobbing>& t) {
  t.Base<engine::Behaviour>();
  t.Field("waterLevel", &WaterFloatAndBobbing::waterLevel);
  t.Field("floatForce", &WaterFloatAndBobbing::floatForce);
  t.Field("waterDrag", &WaterFloatAndBobbing::waterDrag);
  t.Field("waterAngularDrag", &WaterFloatAndBobbing::waterAngularDrag);
  t.Field("maxSubmersionDepth", &WaterFloatAndBobbing::maxSubmersionDepth);
  t.Field("floatDuration", &WaterFloatAndBobbing::floatDuration);
  t.Field("transitionDuration", &WaterFloatAndBobbing::transitionDuration);
  t.Field("bobAmplitude", &WaterFloatAndBobbing::bobAmplitude);
  t.Field("bobFrequency", &WaterFloatAndBobbing::bobFrequency);
  t.Field("rotationSmooth", &WaterFloatAndBobbing::rotationSmooth);
  t.Field("rb", &WaterFloatAndBobbing::rb);
}

}  // namespace GameManager::TenLevelsManager
