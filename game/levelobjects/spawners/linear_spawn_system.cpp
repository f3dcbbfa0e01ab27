/*
 * Spaces a fixed number of clones evenly over a line. Awake derives the gap from the line length,
 * item size and count, then clones the template, either leaving the items to be released one by
 * one or spreading them over the line at once. FixedUpdate passes the same list to StepConveyor,
 * which does nothing when the list is empty.
 */
#include "levelobjects/spawners/linear_spawn_system.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/own_parts.h"
#include "levelobjects/spawners/conveyor_line.h"

void LinearSpawnSystem::Awake() {
  // Checked before the gap is computed, since a zero itensCount would make it a division by zero.
  if (maxDistance == 0.0f || itensCount == 0 || mainRbSize == 0.0f) {
    engine::LogError("parâmetros zerado", this);
    return;
  }
  const engine::Rigidbody* source = LevelObjects::AuthoredBody(*this, rbMain, "rbMain");
  if (source == nullptr) return;
  // Overwrites any authored gap. For 20 m and 5 items of 1 m it is (20 - 5) / 5 = 3, so item plus
  // gap is 4 m and five of them fill the line. Items too long for the line give a negative gap: 10
  // m with 4 items of 3 m gives -0.5.
  gap = (maxDistance - mainRbSize * static_cast<float>(itensCount)) / static_cast<float>(itensCount);
  const LevelObjects::ConveyorLine line = LevelObjects::ConveyorLine::Of(transform(), direction, maxDistance);
  for (int i = 0; i < itensCount; ++i) {
    // Clones keep the template's own rotation; they turn along the line only when adjustDirection
    // is set, in the physics step.
    engine::Rigidbody& body = LevelObjects::CloneItem(*source, transform(), source->rotation());
    spawnsList.push_back({engine::Ref<engine::Rigidbody>(&body), gap, false});
    if (initializeImmediately) {
      // With a 1 m item and a 3 m gap the items start at 0, 4, 8, 12 and 16 m.
      body.set_position(line.start + line.direction * (static_cast<float>(i) * (mainRbSize + gap)));
      // Marks the item as released, so StepConveyor moves it from the first step without testing
      // its predecessor.
      spawnsList.back().spawned = true;
      body.gameObject().SetActive(true);
    }
  }
}

void LinearSpawnSystem::Start() {
  if (engine::Rigidbody* source = rbMain.get()) source->gameObject().SetActive(false);
}

void LinearSpawnSystem::FixedUpdate() {
  const LevelObjects::ConveyorLine line = LevelObjects::ConveyorLine::Of(transform(), direction, maxDistance);
  // The release distance is gap + mainRbSize, the same spacing that the immediate layout uses.
  LevelObjects::StepConveyor(spawnsList, line, {speedMove, mainRbSize, LevelObjects::GapUnit::MetresPlusItem, adjustDirection},
                             engine::Time::fixedDeltaTime());
}

void LinearSpawnSystem::Reflect(engine::TypeBuilder<LinearSpawnSystem>& t) {
  t.Base<engine::Behaviour>();
  t.Field("rbMain", &LinearSpawnSystem::rbMain);
  t.Field("direction", &LinearSpawnSystem::direction);
  t.Field("initializeImmediately", &LinearSpawnSystem::initializeImmediately);
  t.Field("adjustDirection", &LinearSpawnSystem::adjustDirection);
  t.Field("speedMove", &LinearSpawnSystem::speedMove);
  t.Field("maxDistance", &LinearSpawnSystem::maxDistance);
  t.Field("mainRbSize", &LinearSpawnSystem::mainRbSize);
  t.Field("itensCount", &LinearSpawnSystem::itensCount);
  t.Field("gap", &LinearSpawnSystem::gap);
  t.Field("spawnsList", &LinearSpawnSystem::spawnsList);
}
