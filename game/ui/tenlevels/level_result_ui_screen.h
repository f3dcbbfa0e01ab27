#pragma once
// LevelResultUIScreen: a finished level: its title, the run's time and grade badge in the
// default or the new-record style, the record row (the beaten record, or the standing one), and
// the next level (exit on the last level), restart, main menu, options and grade table buttons.
// Its texts are set when the mode announces the finish; the screen manager shows it a second
// later (TenLevelsUIManager).
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "tenlevels/score/score_data.h"
#include "ui/core/base_ui_screen.h"
#include "ui/tenlevels/grade_bg_setup.h"
#include "ui/tenlevels/record_element_data_ui.h"
#include "ui/tenlevels/record_element_setup_ui.h"
#include "ui/widgets/button_settings_ui.h"

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class GradeParametersManagerUIScreen;

class LevelResultUIScreen : public BaseUIScreen {
 public:
  // One style of the screen: the header's text and colours, the panel's colours and the record
  // row's colours.
  struct RecordStyleData {
    engine::localization::LocalizedString currentScoreHeaderText;
    engine::Color headerTextColor = engine::Color::white();
    engine::Color headerBgColor = engine::Color::white();
    engine::Color mainBgColor = engine::Color::white();
    engine::Color mainBorderColor = engine::Color::white();
    RecordElementDataUI recordElementDataUI;

    static void Reflect(engine::TypeBuilder<RecordStyleData>& t);
  };

  // The parts of the screen a style colours.
  struct RecordStyleSetup {
    engine::Ref<engine::ui::Label> headerScoreTmp;
    engine::Ref<engine::ui::Graphic> headerScoreBg;
    engine::Ref<engine::ui::Graphic> mainBgScore;
    engine::Ref<engine::ui::Graphic> mainBgBorder;
    engine::Ref<RecordElementSetupUI> recordElementSetupUI;

    void Setup(const RecordStyleData& data);

    static void Reflect(engine::TypeBuilder<RecordStyleSetup>& t);
  };

  // --- authoring data
  RecordStyleData defaultBgData;
  RecordStyleData newRecordStyle;
  RecordStyleSetup styleReferences;
  // "{0}": the level's number, from 1.
  engine::localization::LocalizedString levelCompletedTitle;
  engine::localization::LocalizedString levelCompletedButtonText;
  engine::localization::LocalizedString challengeCompletedTitle;
  engine::localization::LocalizedString challengeCompletedButtonText;
  engine::localization::LocalizedString newRecordHeadText;
  engine::localization::LocalizedString noRecordHeadText;
  engine::Ref<GradeParametersManagerUIScreen> gradeParametersUI;
  engine::Ref<engine::ui::Label> mainHeadTmp;
  GradeBgSetup gradeSetup;
  engine::Ref<engine::ui::Label> timeTmp;
  engine::Ref<ButtonSettingsUI> mainButton;
  engine::Ref<ButtonSettingsUI> toMainMenuButton;
  engine::Ref<ButtonSettingsUI> restartButton;
  engine::Ref<ButtonSettingsUI> optionsButton;
  engine::Ref<ButtonSettingsUI> gradeParametersButton;

  // The mode and its finish events; main menu, options, restart and grade table.
  void AwakeSetup() override;
  // At the mode's finish: the run's time and badge, the next-level button, the title, the style
  // and the record row.
  void LevelCompleted(const GameManager::TenLevelsManager::ScoreData& calculatedScore, bool newRecord);
  // After LevelCompleted on the last level: the main button leads out, under the challenge title.
  void ChallengeCompleted();
  // A new record shows the record it beat (none: no row); otherwise the standing record (none:
  // no row).
  void SetupRecordUI(bool newRecord);
  // Inspector actions: the default and the new-record style.
  void TestDefault();
  void TestRecord();

  static void Reflect(engine::TypeBuilder<LevelResultUIScreen>& t);

 private:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> tenLevels;
};

}  // namespace NewUIManager
