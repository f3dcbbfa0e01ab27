#pragma once
// A prop that floats on water: above `waterLevel` it falls as any body does; once in, it is
// slowed by the water's damping, turned upright, pushed up in proportion to its depth for
// `floatDuration` seconds (never sinking deeper than `maxSubmersionDepth`), then eased over
// `transitionDuration` seconds into a steady bob of `bobAmplitude` metres at `bobFrequency`
// Hz around the water level, for the rest of the level. All in its own physics step.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Rigidbody;
}

namespace GameManager::TenLevelsManager {

class WaterFloatAndBobbing : public engine::Behaviour {
 public:
  float waterLevel = 0.0f;  // world y, metres
  float floatForce = 15.0f;  // upward acceleration per metre of depth, m/s2 per m
  float waterDrag = 2.0f;
  float waterAngularDrag = 1.0f;
  float maxSubmersionDepth = 0.5f;  // metres
  float floatDuration = 2.0f;       // seconds
  float transitionDuration = 1.0f;  // seconds
  float bobAmplitude = 0.1f;        // metres
  float bobFrequency = 1.0f;        // Hz
  float rotationSmooth = 5.0f;      // uprighting rate, per second
  engine::Ref<engine::Rigidbody> rb;
  float originalLinearDamping = 0.0f;
  float originalAngularDamping = 0.0f;
  bool hasEnteredWater = false;
  bool isTransitioning = false;
  bool bobbingStarted = false;
  float enterTime = 0.0f;  // game time, seconds
  float transitionTimer = 0.0f;
  float initialY = 0.0f;
  float bobCenterY = 0.0f;

  void Start() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<WaterFloatAndBobbing>& t);

 private:
  void Upright(engine::Rigidbody& body, float dt);
  void Float(engine::Rigidbody& body);
  void Settle(engine::Rigidbody& body, float dt);
};

}  // namespace GameManager::TenLevelsManager
