#pragma once
// The legacy statistics panel: the selected mode's objective, its overall grade, average score
// and summed time at its difficulty, as the difficulty's panel settings allow. Figures show only
// once every level of the mode has a record at that difficulty ("--" until then).
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"

namespace engine::ui {
class Label;
class ScrollRect;
}  // namespace engine::ui

namespace OldGameManager {
class IGameMode;
class StatsDataScriptableOld;
class GlobalScoreData;
}  // namespace OldGameManager

namespace OldUIManager {

class RecordStatsElementWithIconUI;
class RecordListSetupUI;

class GameModeStatsSetupUIOld final : public engine::Behaviour {
 public:
  // The header template: "{0}" takes the mode's title.
  engine::localization::LocalizedString challengeString;
  engine::Ref<engine::ui::Label> headerTmp;
  engine::Ref<engine::ui::Label> objectiveTmp;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  // Authored, not read by code.
  engine::Ref<engine::GameObject> addionalInfoRoot;
  engine::Ref<engine::GameObject> recordRoot;
  engine::Ref<engine::GameObject> recordHeaderRoot;
  engine::Ref<engine::ui::Label> recordHeaderTmp;
  engine::Ref<engine::GameObject> gradeRoot;
  engine::Ref<engine::ui::Label> gradeTmp;
  engine::Ref<RecordStatsElementWithIconUI> bestScore;
  engine::Ref<RecordStatsElementWithIconUI> bestTotalTime;
  engine::Ref<RecordListSetupUI> recordListManager;
  std::string _currentTitle;

  // Fills the panel for `mode` at its difficulty; without panel settings it stays as it was.
  void ApplyStatsData(OldGameManager::IGameMode& mode, const std::string& title);
  void SetObjective(const OldGameManager::StatsDataScriptableOld& stats);
  void SetScoreDisplay(const OldGameManager::StatsDataScriptableOld& stats, const OldGameManager::GlobalScoreData* score,
                       bool complete);
  void SetHeader(const OldGameManager::StatsDataScriptableOld& stats);
  void SetLocalizedHeader(const std::string& title);
  void OnChallengeStringChanged(const std::string& pattern);
  // Not written yet: they do nothing.
  void SetRecordList() {}
  void SetAdditionalInfo() {}

  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<GameModeStatsSetupUIOld>& t);
};

}  // namespace OldUIManager
