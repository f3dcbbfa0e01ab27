/*
 * Fills a statistics panel from a mode's display settings, global score and level records.
 * ApplyStatsData gathers these values once and passes them to the setters for the objective, the
 * figures, the record header and the title. The settings decide which parts are visible, while the
 * completeness of the records decides between real figures and a placeholder. The header text
 * arrives through a listener, which formats the title stored just before.
 */
#include "legacy/selection/game_mode_stats_setup_ui_old.h"

#include "engine/core/format.h"
#include "engine/core/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "legacy/manager/i_game_mode.h"
#include "legacy/manager/level_data_and_score_manager.h"
#include "legacy/score/score_data.h"
#include "legacy/score/stats_data_scriptable_old.h"
#include "legacy/selection/record_widgets.h"

namespace OldUIManager {

namespace {
// An unset reference is skipped, so a panel may do without some of its parts; SetText below
// follows the same rule.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* l = label.get()) l->set_text(text);
}
}  // namespace

void GameModeStatsSetupUIOld::OnEnable() {
  // Each enable puts the scroll back to the same end, so a position left from the last visit does
  // not carry over.
  if (engine::ui::ScrollRect* scroll = scrollRect.get()) scroll->set_verticalNormalizedPosition(1.0f);
}

void GameModeStatsSetupUIOld::ApplyStatsData(OldGameManager::IGameMode& mode, const std::string& title) {
  const OldGameManager::StatsDataScriptableOld* stats = mode.GetCurrentStatsData();
  if (stats == nullptr) return;  // the mode has said so
  const OldGameManager::OldDifficulty difficulty = mode.GetDifficulty();
  const OldGameManager::GlobalScoreData* score = mode.GetGlobalScore();
  // Asked at the mode's own difficulty: with ten levels, nine records there still count as
  // incomplete, whatever exists at other difficulties.
  const bool complete = mode.GetLevelDataManager().AllLevelsHaveScore(difficulty);
  SetObjective(*stats);
  SetScoreDisplay(*stats, score, complete);
  SetHeader(*stats);
  SetLocalizedHeader(title);
}

void GameModeStatsSetupUIOld::SetObjective(const OldGameManager::StatsDataScriptableOld& stats) {
  engine::ui::Label* objective = objectiveTmp.get();
  if (objective == nullptr) return;
  // A hidden objective keeps its old text, which is replaced before the label is shown again.
  if (stats.showObjective) objective->set_text(stats.gm_Objective.GetLocalizedString());
  objective->gameObject().SetActive(stats.showObjective);
}

void GameModeStatsSetupUIOld::SetScoreDisplay(const OldGameManager::StatsDataScriptableOld& stats,
                                              const OldGameManager::GlobalScoreData* score, bool complete) {
  RecordStatsElementWithIconUI* average = bestScore.get();
  RecordStatsElementWithIconUI* total = bestTotalTime.get();
  // Both conditions are needed: full records without a global score also lead to the placeholders,
  // and the score is read only in this branch.
  if (complete && score != nullptr) {
    SetText(gradeTmp, stats.showGrade ? score->_Grade : RecordStatsElementWithIconUI::kNotDefined);
    if (average != nullptr) average->SetStats(stats.showGlobalScoreAverage ? engine::Format("{0}", score->_Score) : "");
    if (total != nullptr) total->SetStats(stats.showGlobalElapsedTime ? score->_Stats.GetTimeString() : "");
  } else {
    SetText(gradeTmp, stats.showGrade ? RecordStatsElementWithIconUI::kNotDefined : "");
    // Figures the settings leave out keep their old text here, as their objects are hidden below.
    if (average != nullptr && stats.showGlobalScoreAverage) average->NotDefined();
    if (total != nullptr && stats.showGlobalElapsedTime) total->NotDefined();
  }
  // Visibility is set in both directions after either branch, so a part hidden for one mode comes
  // back when the next mode's settings allow it.
  SetActive(gradeRoot, stats.showGrade);
  if (average != nullptr) average->gameObject().SetActive(stats.showGlobalScoreAverage);
  if (total != nullptr) total->gameObject().SetActive(stats.showGlobalElapsedTime);
}

void GameModeStatsSetupUIOld::SetHeader(const OldGameManager::StatsDataScriptableOld& stats) {
  // One visible record part is enough to keep the header: with only showScoreLevelsList set it
  // still stands.
  SetActive(recordHeaderRoot, stats.showGrade || stats.showGlobalScoreAverage || stats.showGlobalElapsedTime ||
                                  stats.showScoreLevelsList);
}

void GameModeStatsSetupUIOld::SetLocalizedHeader(const std::string& title) {
  // Stored before the listener is attached, because the callback reads it as soon as a pattern is
  // delivered.
  _currentTitle = title;
  // Subscribed once, however often the panel is filled; the subscription delivers the text.
  challengeString.RemoveStringChangedListener(this, &GameModeStatsSetupUIOld::OnChallengeStringChanged);
  challengeString.AddStringChangedListener(this, &GameModeStatsSetupUIOld::OnChallengeStringChanged);
  // Two modes share the same pattern, so a new title alone changes nothing in the localized
  // string; the refresh has the pattern delivered again.
  challengeString.RefreshString();
}

void GameModeStatsSetupUIOld::OnChallengeStringChanged(const std::string& pattern) {
  // A pattern "Mode: {0}" with the title "Classic" gives "Mode: Classic".
  SetText(headerTmp, engine::Format(pattern, _currentTitle));
}

void GameModeStatsSetupUIOld::Reflect(engine::TypeBuilder<GameModeStatsSetupUIOld>& t) {
  t.Base<engine::Behaviour>();
  t.Field("challengeString", &GameModeStatsSetupUIOld::challengeString);
  t.Field("headerTmp", &GameModeStatsSetupUIOld::headerTmp);
  t.Field("objectiveTmp", &GameModeStatsSetupUIOld::objectiveTmp);
  t.Field("scrollRect", &GameModeStatsSetupUIOld::scrollRect);
  t.Field("addionalInfoRoot", &GameModeStatsSetupUIOld::addionalInfoRoot);
  t.Field("recordRoot", &GameModeStatsSetupUIOld::recordRoot);
  t.Field("recordHeaderRoot", &GameModeStatsSetupUIOld::recordHeaderRoot);
  t.Field("recordHeaderTmp", &GameModeStatsSetupUIOld::recordHeaderTmp);
  t.Field("gradeRoot", &GameModeStatsSetupUIOld::gradeRoot);
  t.Field("gradeTmp", &GameModeStatsSetupUIOld::gradeTmp);
  t.Field("bestScore", &GameModeStatsSetupUIOld::bestScore);
  t.Field("bestTotalTime", &GameModeStatsSetupUIOld::bestTotalTime);
  t.Field("recordListManager", &GameModeStatsSetupUIOld::recordListManager);
}

}  // namespace OldUIManager
