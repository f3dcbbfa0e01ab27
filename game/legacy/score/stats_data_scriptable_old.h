#pragma once
// The legacy statistics panel's settings for one mode at one difficulty (a data asset), the
// extra information rows it may list, and the (difficulty, settings) pairs a mode authors.
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "legacy/legacy_enums.h"

namespace engine::ui {
class Sprite;
}

namespace OldGameManager {

struct AdditionalInfoSetupOld {
  engine::localization::LocalizedString gm_AdditionalInfo;
  engine::Ref<engine::ui::Sprite> icon;
  engine::Color textColor = engine::Color::white();
  engine::Color iconColor = engine::Color::white();

  static void Reflect(engine::TypeBuilder<AdditionalInfoSetupOld>& t);
};

class StatsDataScriptableOld final : public engine::DataAsset {
 public:
  bool showObjective = false;
  engine::localization::LocalizedString gm_Objective;
  // Authored, not read by any operation.
  std::vector<AdditionalInfoSetupOld> gm_additionalInfoList;
  bool showGrade = false;
  bool showGlobalScoreAverage = false;
  bool showGlobalElapsedTime = false;
  bool showScoreLevelsList = false;

  static void Reflect(engine::TypeBuilder<StatsDataScriptableOld>& t);
};

struct DifficultyStatsPair {
  OldDifficulty difficulty = OldDifficulty::Easy;
  engine::Ref<StatsDataScriptableOld> statsData;

  static void Reflect(engine::TypeBuilder<DifficultyStatsPair>& t);
};

}  // namespace OldGameManager
