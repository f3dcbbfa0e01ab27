#pragma once
// DifficultyElementUI: the view of one difficulty card: title, information lines, banner, colour
// and the difficulty's overall grade badge, refreshed every time the card becomes active.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tenlevels/score/global_score_data.h"
#include "tenlevels/ten_levels_enums.h"
#include "ui/selectable/base_selectable_element_ui.h"
#include "ui/tenlevels/difficulty_data.h"
#include "ui/tenlevels/grade_bg_setup.h"

namespace NewUIManager {

class DifficultyElementUI : public BaseSelectableElementUI {
 public:
  GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty = GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy;
  engine::Ref<engine::ui::Label> title;
  engine::Ref<engine::ui::Label> description;
  engine::Ref<engine::ui::Image> mainBg;
  engine::Ref<engine::ui::Image> colorBg;
  GradeBgSetup gradeSetup;

  void SetupElement(const DifficultyData& selectedData);
  // Each non-blank line followed by a line break, trailing white space removed; "" for none.
  void SetupAdditionalInfo(const std::vector<AdditionalInfoData>& getAdditionalInfoList);
  void SetupStyle(const DifficultyData& selectedData);
  void SetGlobalRecord(const GameManager::TenLevelsManager::GlobalScoreData& globalScoreData);

  // The difficulty's overall grade, afresh.
  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<DifficultyElementUI>& t);
};

}  // namespace NewUIManager
