#pragma once
// DifficultyData: one card of the lobby's difficulty list: the difficulty, its name, banner and
// colours (the card's and those of the level rows shown under it) and a few information lines.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"
#include "tenlevels/ten_levels_enums.h"
#include "ui/selectable/base_selectable_data.h"

namespace NewUIManager {

class DifficultyElementUI;

// One information line of a difficulty card.
struct AdditionalInfoData {
  engine::localization::LocalizedString additionalInfo;

  std::string AdditionalInfo() const { return additionalInfo.GetLocalizedString(); }

  static void Reflect(engine::TypeBuilder<AdditionalInfoData>& t);
};

class DifficultyData : public BaseSelectableData<DifficultyElementUI> {
 public:
  engine::Ref<engine::ui::Sprite> banner;
  GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty = GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy;
  engine::localization::LocalizedString difficultyName;
  engine::Color mainColor = engine::Color::white();
  engine::Color descriptionColor = engine::Color::white();
  engine::Color levelsBgColor = engine::Color::white();
  engine::Color levelsTextColor = engine::Color::white();
  std::vector<AdditionalInfoData> additionalInfoList;

  engine::ui::Sprite* Banner() const { return banner.get(); }
  GameManager::TenLevelsManager::ETenLevelsDifficulty Difficulty() const { return difficulty; }
  // The name in the current locale.
  std::string DifficultyName() const { return difficultyName.GetLocalizedString(); }
  engine::Color MainColor() const { return mainColor; }
  engine::Color MainTextColor() const { return descriptionColor; }
  engine::Color LevelsBgColor() const { return levelsBgColor; }
  engine::Color LevelsTextColor() const { return levelsTextColor; }
  const std::vector<AdditionalInfoData>& AdditionalInfoList() const { return additionalInfoList; }

  // Fills the card view, then the record remembers it.
  void SetupElement(DifficultyElementUI* view) override;
  std::string GetDisplayName() const override { return DifficultyName(); }

  static void Reflect(engine::TypeBuilder<DifficultyData>& t);
};

}  // namespace NewUIManager

// The card view and its record name each other; both are complete by the end of either header.
#include "ui/tenlevels/difficulty_element_ui.h"
