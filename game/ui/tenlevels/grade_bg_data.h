#pragma once
// GradeBgData: the picture of each grade's badge, a data asset shared by the lobby and the
// in-game screens.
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

  // The sprite of the first entry for the grade; none (logged) when there is no such entry or it
  // has no sprite.
  engine::ui::Sprite* GetBgSprite(GameManager::TenLevelsManager::EGrade gradeEnum) const;

  static void Reflect(engine::TypeBuilder<GradeBgData>& t);
};

}  // namespace NewUIManager
