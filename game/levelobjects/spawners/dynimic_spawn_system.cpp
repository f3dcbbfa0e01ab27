/*
 * Builds a conveyor from an authored list of gaps. Awake lengthens the list by the multiplier and
 * gives each entry a clone of the template, Start hides the template, and FixedUpdate hands the
 * list to StepConveyor. The list must be complete before cloning begins, because the clones are
 * made one per entry.
 */
#include "levelobjects/spawners/dynimic_spawn_system.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/own_parts.h"
#include "levelobjects/spawners/conveyor_line.h"

void DynimicSpawnSystem::Awake() {
  if (spawnsGapList.empty()) engine::LogError("spawnsGapList.Count == 0", this);
  if (multiplierList > 1) {
    // Iterates over a copy because push_back on the list being walked could invalidate its
    // iterators. Three entries with multiplierList 3 gain two more passes and become nine.
    const std::vector<LinearSpawnSetup> pattern = spawnsGapList;
    for (int copy = 1; copy < multiplierList; ++copy) {
      // The new entry starts with an empty body reference, filled by the cloning loop below. The
      // pattern's first gap is unused by item 0, but here it spaces the first item of each repeat.
      for (const LinearSpawnSetup& entry : pattern) spawnsGapList.push_back({{}, entry.gapToSpawn, entry.spawned});
    }
  } else if (multiplierList < 1) {
    engine::LogError(engine::Format("{0}", multiplierList < 1), this);
  }
  if (spawnsGapList.empty()) return;
  const engine::Rigidbody* source = LevelObjects::AuthoredBody(*this, rbMain, "rbMain");
  if (source == nullptr) return;
  const LevelObjects::ConveyorLine line = LevelObjects::ConveyorLine::Of(transform(), direction, maxDistance);
  for (LinearSpawnSetup& entry : spawnsGapList) {
    entry.rb = &LevelObjects::CloneItem(*source, transform(), line.Facing());
  }
}

void DynimicSpawnSystem::Start() {
  // The template is hidden only after Awake has cloned from it.
  if (engine::Rigidbody* source = rbMain.get()) source->gameObject().SetActive(false);
}

void DynimicSpawnSystem::FixedUpdate() {
  // Recomputed each step, so the line follows a spawner that moves or turns.
  const LevelObjects::ConveyorLine line = LevelObjects::ConveyorLine::Of(transform(), direction, maxDistance);
  // Gaps scale with the item: gapToSpawn 1.5 and mainRbSize 2 release the next item once its
  // predecessor is more than 3 m along.
  LevelObjects::StepConveyor(spawnsGapList, line, {speedMove, mainRbSize, LevelObjects::GapUnit::ItemLengths, true},
                             engine::Time::fixedDeltaTime());
}

void DynimicSpawnSystem::Reflect(engine::TypeBuilder<DynimicSpawnSystem>& t) {
  t.Base<engine::Behaviour>();
  t.Field("rbMain", &DynimicSpawnSystem::rbMain);
  t.Field("direction", &DynimicSpawnSystem::direction);
  t.Field("maxDistance", &DynimicSpawnSystem::maxDistance);
  t.Field("speedMove", &DynimicSpawnSystem::speedMove);
  t.Field("multiplierList", &DynimicSpawnSystem::multiplierList);
  t.Field("mainRbSize", &DynimicSpawnSystem::mainRbSize);
  t.Field("spawnsGapList", &DynimicSpawnSystem::spawnsGapList);
}
