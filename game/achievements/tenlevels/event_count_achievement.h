#pragma once
// Counts one event of the ten-levels mode across levels and runs, saving after each: PerdendoARoda
// the player's deaths, RodaSolta the chair's jumps. Unlike the other achievements they let go of
// the mode's event when they are destroyed.
#include "achievements/core/progressive_achievement_element.h"
#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace Achievements::Scripts::TenLevels {

class EventCountAchievement : public ProgressiveAchievementElement {
 public:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gameMode;

  void AwakeSetup() override;
  // One more of the counted event.
  virtual void AddValue() { AddIncrement(1); }
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<EventCountAchievement>& t);

 protected:
  virtual engine::Event<>& CountedEvent(GameManager::TenLevelsManager::TenLevelsGameMode& mode) const = 0;

 private:
  engine::ListenerToken listener_;
};

class PerdendoARoda : public EventCountAchievement {
 public:
  static void Reflect(engine::TypeBuilder<PerdendoARoda>& t);

 protected:
  engine::Event<>& CountedEvent(GameManager::TenLevelsManager::TenLevelsGameMode& mode) const override;
};

class RodaSolta : public EventCountAchievement {
 public:
  void AddValue() override;
  static void Reflect(engine::TypeBuilder<RodaSolta>& t);

 protected:
  engine::Event<>& CountedEvent(GameManager::TenLevelsManager::TenLevelsGameMode& mode) const override;
};

}  // namespace Achievements::Scripts::TenLevels
