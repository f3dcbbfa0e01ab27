/*
 * Turns the mode's two finish events into the texts, colours and button actions of the result
 * screen. AwakeSetup subscribes to both and binds the buttons whose action is fixed.
 * LevelCompleted fills the screen for a finished level, and ChallengeCompleted then replaces just
 * the title and the main button. Colours go through styleReferences, whose record row is
 * afterwards filled or hidden by SetupRecordUI. Both handlers use the mode found in AwakeSetup and
 * return early when it is gone.
 */
#include "ui/tenlevels/level_result_ui_screen.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/ui/layout_engine.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/options_hook.h"
#include "ui/tenlevels/grade_parameters_manager_ui_screen.h"
#include "ui/tenlevels/screen_links.h"

namespace NewUIManager {

using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

namespace {
// Applies the layout at once after texts have changed; without a layout engine it does nothing.
void ForceLayout() {
  if (engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance()) (void)layout->ForceUpdateLayout();
}
}  // namespace

// Each reference is tested on its own, so a part left unset is skipped while the others still take
// the style. The header text is resolved to a plain string here, in the language of the moment of
// the call.
void LevelResultUIScreen::RecordStyleSetup::Setup(const RecordStyleData& data) {
  if (engine::ui::Label* header = headerScoreTmp.get()) {
    header->set_text(data.currentScoreHeaderText.GetLocalizedString());
    header->set_color(data.headerTextColor);
  }
  if (engine::ui::Graphic* bg = headerScoreBg.get()) bg->set_color(data.headerBgColor);
  if (engine::ui::Graphic* bg = mainBgScore.get()) bg->set_color(data.mainBgColor);
  if (engine::ui::Graphic* border = mainBgBorder.get()) border->set_color(data.mainBorderColor);
  if (RecordElementSetupUI* row = recordElementSetupUI.get()) row->SetStyle(data.recordElementDataUI);
}

void LevelResultUIScreen::AwakeSetup() {
  tenLevels = TenLevelsModeOf(UIManager());
  TenLevelsGameMode* mode = tenLevels.get();
  // The bindings below hand the mode to the buttons, so setup stops here without one, before the
  // options and grade table buttons are bound too.
  if (mode == nullptr) {
    engine::LogError("TEN LEVELS É NULL", this);
    return;
  }
  // The listener keeps a Ref and resolves it on each event, so it does not touch a screen that no
  // longer exists.
  const engine::Ref<LevelResultUIScreen> self(this);
  mode->OnLevelCompleted().AddListener(*this, [self](const ScoreData& score, bool newRecord) {
    if (LevelResultUIScreen* screen = self.get()) screen->LevelCompleted(score, newRecord);
  });
  mode->OnChallengeCompleted().AddListener(this, &LevelResultUIScreen::ChallengeCompleted);
  BindButton(toMainMenuButton, mode, &TenLevelsGameMode::ExitGame);
  BindButton(optionsButton, [] { OptionsHook::Open(); });
  BindButton(restartButton, mode, &TenLevelsGameMode::RestartGame);
  // gradeParametersUI is read once, here, so it must be set before AwakeSetup runs. The cast needs
  // the full class, which is why its header is included above while the screen's own header just
  // declares it.
  BindButton(gradeParametersButton, static_cast<BaseUIScreen*>(gradeParametersUI.get()), &BaseUIScreen::Show);
}

// Fills the time and badge from the finished run itself, not from the stored record, which
// SetupRecordUI reads separately from the mode.
void LevelResultUIScreen::LevelCompleted(const ScoreData& calculatedScore, bool newRecord) {
  TenLevelsGameMode* mode = tenLevels.get();
  if (mode == nullptr) return;
  if (engine::ui::Label* time = timeTmp.get()) time->set_text(calculatedScore.m_Stats.GetTimeString());
  gradeSetup.Setup(calculatedScore);
  // The main button is bound at the finish and not in AwakeSetup because its action varies: here
  // it loads the next level, while ChallengeCompleted points it at the exit.
  BindButton(mainButton, mode, &TenLevelsGameMode::LoadNextLevel);
  if (ButtonSettingsUI* button = mainButton.get()) button->SetLocalizedText(levelCompletedButtonText);
  // indexInList counts from 0 and the title from 1, so the level at index 0 is announced as 1 and
  // the one at index 9 as 10.
  const std::string title = levelCompletedTitle.GetLocalizedString(mode->indexInList + 1);
  if (engine::ui::Label* head = mainHeadTmp.get()) head->set_text(title);
  engine::Log(title);
  // The style is applied before the record row is filled, so the row already has the colours of
  // this result when SetupRecordUI shows it.
  styleReferences.Setup(newRecord ? newRecordStyle : defaultBgData);
  SetupRecordUI(newRecord);
  // Comes last, when the texts and the row's visibility are settled, as both can change sizes.
  ForceLayout();
}

// Picks which record the row shows, and hides the row when there is none. It hides and shows
// explicitly in each case, so the outcome of an earlier level does not linger.
void LevelResultUIScreen::SetupRecordUI(bool newRecord) {
  TenLevelsGameMode* mode = tenLevels.get();
  RecordElementSetupUI* row = styleReferences.recordElementSetupUI.get();
  if (mode == nullptr || row == nullptr) return;
  // Held in a local because previous is obtained from it and has to stay usable until the row is
  // set up.
  const ScoreData record = mode->GetCurrentLevelRecord();
  const ScoreData* previous = record.GetPreviousRecord();
  // Relies on the mode having stored the new record already. If a run of 45 seconds beats one of
  // 50, the current record is the 45 and its previous record, shown in the row, is the 50. A first
  // record has no previous one, so the row is hidden.
  if (newRecord) {
    if (previous == nullptr) {
      row->Hide();
      return;
    }
    row->Show();
    row->Setup(*previous, newRecordHeadText.GetLocalizedString());
    return;
  }
  // Without a new record the stored one still stands and is shown itself; an empty record means
  // there is nothing to compare with.
  if (record.IsEmpty()) {
    row->Hide();
    return;
  }
  row->Show();
  row->Setup(record, noRecordHeadText.GetLocalizedString());
}

// Leaves the time, badge, style and record row as LevelCompleted set them, so it has to run after
// it; in the other order the title and main button would be overwritten.
void LevelResultUIScreen::ChallengeCompleted() {
  TenLevelsGameMode* mode = tenLevels.get();
  if (mode == nullptr) return;
  BindButton(mainButton, mode, &TenLevelsGameMode::ExitGame);
  if (ButtonSettingsUI* button = mainButton.get()) button->SetLocalizedText(challengeCompletedButtonText);
  if (engine::ui::Label* head = mainHeadTmp.get()) head->set_text(challengeCompletedTitle.GetLocalizedString());
  ForceLayout();
}

// This and TestRecord apply a style without needing the mode or a finished run. They leave the
// title, the time and the row's visibility alone.
void LevelResultUIScreen::TestDefault() { styleReferences.Setup(defaultBgData); }

void LevelResultUIScreen::TestRecord() { styleReferences.Setup(newRecordStyle); }

void LevelResultUIScreen::RecordStyleSetup::Reflect(engine::TypeBuilder<RecordStyleSetup>& t) {
  t.Field("headerScoreTmp", &RecordStyleSetup::headerScoreTmp);
  t.Field("headerScoreBg", &RecordStyleSetup::headerScoreBg);
  t.Field("mainBgScore", &RecordStyleSetup::mainBgScore);
  t.Field("mainBgBorder", &RecordStyleSetup::mainBgBorder);
  t.Field("recordElementSetupUI", &RecordStyleSetup::recordElementSetupUI);
}

void LevelResultUIScreen::RecordStyleData::Reflect(engine::TypeBuilder<RecordStyleData>& t) {
  t.Field("currentScoreHeaderText", &RecordStyleData::currentScoreHeaderText);
  t.Field("headerTextColor", &RecordStyleData::headerTextColor);
  t.Field("headerBgColor", &RecordStyleData::headerBgColor);
  t.Field("mainBgColor", &RecordStyleData::mainBgColor);
  t.Field("mainBorderColor", &RecordStyleData::mainBorderColor);
  t.Field("recordElementDataUI", &RecordStyleData::recordElementDataUI);
}

// Registers the authored fields and the two test actions by name. tenLevels is left out because
// AwakeSetup looks it up at run time.
void LevelResultUIScreen::Reflect(engine::TypeBuilder<LevelResultUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("defaultBgData", &LevelResultUIScreen::defaultBgData);
  t.Field("newRecordStyle", &LevelResultUIScreen::newRecordStyle);
  t.Field("styleReferences", &LevelResultUIScreen::styleReferences);
  t.Field("levelCompletedTitle", &LevelResultUIScreen::levelCompletedTitle);
  t.Field("levelCompletedButtonText", &LevelResultUIScreen::levelCompletedButtonText);
  t.Field("challengeCompletedTitle", &LevelResultUIScreen::challengeCompletedTitle);
  t.Field("challengeCompletedButtonText", &LevelResultUIScreen::challengeCompletedButtonText);
  t.Field("newRecordHeadText", &LevelResultUIScreen::newRecordHeadText);
  t.Field("noRecordHeadText", &LevelResultUIScreen::noRecordHeadText);
  t.Field("gradeParametersUI", &LevelResultUIScreen::gradeParametersUI);
  t.Field("mainHeadTmp", &LevelResultUIScreen::mainHeadTmp);
  t.Field("gradeSetup", &LevelResultUIScreen::gradeSetup);
  t.Field("timeTmp", &LevelResultUIScreen::timeTmp);
  t.Field("mainButton", &LevelResultUIScreen::mainButton);
  t.Field("toMainMenuButton", &LevelResultUIScreen::toMainMenuButton);
  t.Field("restartButton", &LevelResultUIScreen::restartButton);
  t.Field("optionsButton", &LevelResultUIScreen::optionsButton);
  t.Field("gradeParametersButton", &LevelResultUIScreen::gradeParametersButton);
  t.Operation("TestDefault", &LevelResultUIScreen::TestDefault);
  t.Operation("TestRecord", &LevelResultUIScreen::TestRecord);
}

}  // namespace NewUIManager
