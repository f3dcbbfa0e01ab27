/*
 * Fills the level-result screen from the level data. Setup runs once, subscribes the level-number
 * text and binds three of the buttons; SetInfo runs for each completed level, writes the run and
 * its record, and sets off a refresh of the localized level text. The scene number travels through
 * `_sceneID`, which the text's listener reads when it runs.
 */
#include "legacy/screens/level_result_ui.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/ui/label.h"
#include "legacy/manager/level_data_and_score_manager.h"
#include "legacy/screens/button_scene_setup_old.h"

namespace OldUIManager {

namespace {
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* l = label.get()) l->set_text(text);
}
void Bind(const engine::Ref<ButtonSceneSetupOld>& button) {
  if (ButtonSceneSetupOld* b = button.get()) b->StartSetup();
}
}  // namespace

void LevelResultUI::Setup() {
  // The lambda reads `_sceneID` when the string changes, not when it is subscribed, so a later
  // change of language writes the current number. It captures this screen, which must outlive the
  // subscription.
  const auto writeLevel = [this](const std::string& pattern) { SetText(level, engine::Format(pattern, _sceneID)); };
  // The owner is set by the screen manager in Awake, before Start calls Setup; without one the
  // listener is added with no owner.
  if (engine::Object* owner = owner_.get()) {
    levelKey.AddStringChangedListener(*owner, writeLevel);
  } else {
    levelKey.AddStringChangedListener(writeLevel);
  }
  Bind(mainMenuButton);
  Bind(exitButton);
  Bind(nextLevelButton);
}

void LevelResultUI::SetInfo(OldGameManager::LevelDataAndScoreManager& levels, OldGameManager::OldDifficulty difficulty,
                            bool newRecord) {
  const OldGameManager::LevelSetup* entry = levels.GetCurrentLevelData();
  const bool last = levels.CheckLastLevel();
  const int sceneId = levels.GetCurrentSceneID();
  if (engine::GameObject* badge = newRecordRoot.get()) badge->SetActive(newRecord);
  engine::Log(engine::Format("<color=cyan>LAST LEVEL COMPLETED == {0}</color>", last));
  // For example, on the last level the header is the challenge text and the next button below is
  // hidden; on an earlier one it is the level text with the button shown.
  SetText(headerTmp, last ? challengeCompleted.GetLocalizedString() : levelCompleted.GetLocalizedString());
  if (ButtonSceneSetupOld* next = nextLevelButton.get()) next->gameObject().SetActive(!last);
  // SetInfo runs again for later levels, and each StartSetup adds a listener. The flag keeps it at
  // one, so a click does not restart the level twice.
  if (!restartBound_) {
    Bind(restartButton);
    restartBound_ = true;
  }
  // Without an entry the run and record texts are left as they are, while the header, badge,
  // buttons and level number are still updated.
  if (entry == nullptr) {
    engine::LogError("LevelResultUI: nenhum level na cena atual", nullptr);
  } else {
    const OldGameManager::ScoreData& run = entry->GetCurrentScore();
    SetText(grade, run._Grade);
    SetText(currentScore, engine::Format("{0}", run._Score));
    SetText(currentTime, run._Stats.GetTimeString());
    // The record is optional: a difficulty without one skips both labels.
    if (const std::optional<OldGameManager::ScoreData> record = entry->GetRecordData(difficulty)) {
      SetText(recordScore, engine::Format("{0}", record->_Score));
      SetText(recordTime, record->_Stats.GetTimeString());
    }
  }
  // Must be stored before the refresh, because the listener formats it into the text. With the
  // pattern "Level {0}" and scene 4 the label reads "Level 4".
  _sceneID = sceneId;
  levelKey.RefreshString();
}

void LevelResultUI::Reflect(engine::TypeBuilder<LevelResultUI>& t) {
  t.Base<UIScreenBase>();
  t.Field("headerTmp", &LevelResultUI::headerTmp);
  t.Field("newRecordRoot", &LevelResultUI::newRecordRoot);
  t.Field("levelKey", &LevelResultUI::levelKey);
  t.Field("levelCompleted", &LevelResultUI::levelCompleted);
  t.Field("challengeCompleted", &LevelResultUI::challengeCompleted);
  t.Field("grade", &LevelResultUI::grade);
  t.Field("level", &LevelResultUI::level);
  t.Field("currentScore", &LevelResultUI::currentScore);
  t.Field("currentTime", &LevelResultUI::currentTime);
  t.Field("recordScore", &LevelResultUI::recordScore);
  t.Field("recordTime", &LevelResultUI::recordTime);
  t.Field("nextLevelButton", &LevelResultUI::nextLevelButton);
  t.Field("restartButton", &LevelResultUI::restartButton);
  t.Field("mainMenuButton", &LevelResultUI::mainMenuButton);
  t.Field("exitButton", &LevelResultUI::exitButton);
}

}  // namespace OldUIManager
