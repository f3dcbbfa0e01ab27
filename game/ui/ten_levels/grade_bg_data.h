#pragma once
// GradeBgData: the grade badges' pictures, one entry per grade. The lobby's rows and cards and
// the in-game record rows, result and grade table read their badge's picture here.
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/sprite.h"
#include "tenlevels/ten_levels_enums.h"

namespace NewUIManager {

class GradeBgData final : public engine::DataAsset {
 public:
  struct BgData {
    engine::Ref<engine::ui::Sprite> bg;
    GameManager::TenLevelsManager::EGrade gradeEnum = GameManager::TenLevelsManager::EGrade::Null;

    static void Reflect(engine::TypeBuilder<BgData>& t);
  };

  std::vector<BgData> bgDataList;

  // The picture of the first entry for `gradeEnum`; null, with an error, when there is no such
  // entry or it has no picture.
  engine::ui::Sprite* GetBgSprite(GameManager::TenLevelsManager::EGrade gradeEnum) const;

  static void Reflect(engine::TypeBuilder<GradeBgData>& t);
};

}  // namespace NewUIManager
