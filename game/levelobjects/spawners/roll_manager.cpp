/*
 * Launches clones of its templates in turn and looks after them until they fall away. Start hides
 * the templates and may lay out an initial row, Update runs the timer, and LaunchRoll both resets
 * that timer and advances the template index. FixedUpdate walks the list of live rolls, setting
 * their spin and dropping those that are gone or too low.
 */
#include "levelobjects/spawners/roll_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"

void RollManager::Start() {
  for (const auto& roll : mainRollList) {
    if (engine::Rigidbody* body = roll.get()) body->gameObject().SetActive(false);
  }
  // Skips the startShoot launch as well. With the timer at its default 0, Update then launches the
  // first roll once a frame's time has been added.
  if (initialCount < 2) return;
  const engine::Vector3 along = (transform().rotation() * AxisVector(direction)).normalized();
  // Counts from 1, which leaves the spawner's own position free for the startShoot roll. With gap
  // 3 and two rolls they lie 3 m and 6 m away.
  for (int i = 1; i <= initialCount; ++i) {
    LaunchRoll(transform().position() + along * static_cast<float>(i * gap));
  }
  if (startShoot) LaunchRoll(transform().position());
}

void RollManager::LaunchRoll(engine::Vector3 point) {
  const int count = static_cast<int>(mainRollList.size());
  // Reset before the checks below, so an empty list or missing template also waits a full interval
  // instead of retrying every frame. An interval of 2 makes the timer climb from -2 to above 0.
  seconds = -intervalToShoot;
  if (count == 0) return;  // nothing to launch
  // The index is a reflected field and the list can differ in size, so an out-of-range value
  // restarts at the first template.
  if (mainRollIndex < 0 || mainRollIndex >= count) mainRollIndex = 0;
  const engine::Rigidbody* source = mainRollList[static_cast<size_t>(mainRollIndex)].get();
  // Advances before the null test, so an empty slot costs one turn and does not block the
  // templates after it.
  mainRollIndex = (mainRollIndex + 1) % count;
  if (source == nullptr) return;
  engine::Rigidbody& roll = engine::Instantiate(*source, point, engine::Quaternion::identity());
  roll.gameObject().SetActive(true);
  roll.set_mass(rollMass);
  roll.set_automaticCenterOfMass(autoCenterMass);
  roll.set_interpolation(engine::RigidbodyInterpolation::Interpolate);
  // Turns the roll about X, the axis it also spins on, by a random whole number of degrees.
  roll.set_rotation(engine::Quaternion::Euler(static_cast<float>(engine::Random::Range(0, 359)), 0.0f, 0.0f));
  instancedRolls.emplace_back(&roll);
}

void RollManager::Update() {
  // Tested before time is added, so the launch comes on the frame after the timer passes 0.
  if (seconds > 0.0f) LaunchRoll(transform().position());
  if (seconds < 0.1f) seconds += engine::Time::deltaTime();
}

void RollManager::FixedUpdate() {
  // The physics step is part of the spin itself: velocity 500 at a 0.02 s step gives 10 radians
  // per second, so changing the step changes the spin.
  const float spin = velocity * engine::Time::fixedDeltaTime() * (invertDirection ? -1.0f : 1.0f);
  // Walks backwards so that an erase shifts only entries already handled. The test runs before the
  // decrement, so the unsigned index stays valid and an empty list is skipped.
  for (size_t i = instancedRolls.size(); i-- > 0;) {
    engine::Rigidbody* roll = instancedRolls[i].get();
    if (roll == nullptr) {
      instancedRolls.erase(instancedRolls.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Set anew each step, replacing whatever spin contacts have left on the roll.
    roll->set_angularVelocity({spin, 0.0f, 0.0f});
    if (roll->position().y < kRemoveBelowY) {
      // The local pointer still names the roll after its list entry is erased, so it can be
      // destroyed next.
      instancedRolls.erase(instancedRolls.begin() + static_cast<std::ptrdiff_t>(i));
      engine::Destroy(roll->gameObject());
    }
  }
}

void RollManager::Reflect(engine::TypeBuilder<RollManager>& t) {
  t.Base<engine::Behaviour>();
  t.Field("mainRollList", &RollManager::mainRollList);
  t.Field("mainRollIndex", &RollManager::mainRollIndex);
  t.Field("direction", &RollManager::direction);
  t.Field("rollMass", &RollManager::rollMass);
  t.Field("invertDirection", &RollManager::invertDirection);
  t.Field("autoCenterMass", &RollManager::autoCenterMass);
  t.Field("velocity", &RollManager::velocity);
  t.Field("intervalToShoot", &RollManager::intervalToShoot);
  t.Field("initialCount", &RollManager::initialCount);
  t.Field("startShoot", &RollManager::startShoot);
  t.Field("gap", &RollManager::gap);
  t.Field("instancedRolls", &RollManager::instancedRolls);
  t.Field("seconds", &RollManager::seconds);
}
