/*
 * Adds one to the progress each time a chosen event of the mode fires. The base class subscribes
 * in AwakeSetup and unsubscribes in OnDestroy, and both ask the virtual CountedEvent which event
 * to use, so a subclass mainly has to name its event.
 */
#include "achievements/tenlevels/event_count_achievement.h"

#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

using GameManager::TenLevelsManager::TenLevelsGameMode;

void EventCountAchievement::AwakeSetup() {
  gameMode = FindTenLevelsMode(*this);
  TenLevelsGameMode* mode = gameMode.get();
  if (mode == nullptr) {
    engine::LogWarning("GameModeEnum é nulo", this);
    return;
  }
  // AddValue is called virtually, so the override in RodaSolta logs before the count goes up. The
  // token is kept because OnDestroy needs it to leave the event.
  listener_ = CountedEvent(*mode).AddListener(*this, [this] { AddValue(); });
}

void EventCountAchievement::OnDestroy() {
  // CountedEvent has to return the same event as at set-up, since the token belongs to that one.
  if (TenLevelsGameMode* mode = gameMode.get()) CountedEvent(*mode).RemoveListener(listener_);
}

void EventCountAchievement::Reflect(engine::TypeBuilder<EventCountAchievement>& t) {
  t.Base<ProgressiveAchievementElement>();
  t.Field("gameMode", &EventCountAchievement::gameMode);
  t.Operation("AddValue", &EventCountAchievement::AddValue);
}

engine::Event<>& PerdendoARoda::CountedEvent(TenLevelsGameMode& mode) const { return mode.OnPlayerDeath(); }

void PerdendoARoda::Reflect(engine::TypeBuilder<PerdendoARoda>& t) { t.Base<EventCountAchievement>(); }

void RodaSolta::AddValue() {
  engine::Log("JUMP UP EVENT", this);
  EventCountAchievement::AddValue();
}

engine::Event<>& RodaSolta::CountedEvent(TenLevelsGameMode& mode) const { return mode.OnJumpUp(); }

void RodaSolta::Reflect(engine::TypeBuilder<RodaSolta>& t) { t.Base<EventCountAchievement>(); }

}  // namespace Achievements::Scripts::TenLevels
