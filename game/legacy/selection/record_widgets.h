#pragma once
// The rows of the legacy statistics panel: a statistic with its icon, and the level-list builder
// with its rows (it prepares one row per level and fills no text).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/level/level_setup.h"
#include "tenlevels/ten_levels_enums.h"

namespace engine::ui {
class Image;
class Label;
class Sprite;
}  // namespace engine::ui

namespace OldUIManager {

class RecordStatsElementWithIconUI final : public engine::Behaviour {
 public:
  static constexpr const char* kNotDefined = "--";

  engine::Ref<engine::ui::Sprite> statsIcon;
  engine::Ref<engine::ui::Label> statsNameTmp;
  engine::Ref<engine::ui::Label> statsValueTmp;
  engine::Ref<engine::ui::Image> statsImage;

  void SetStats(const std::string& text);
  void NotDefined() { SetStats(kNotDefined); }

  void Awake() override;

  static void Reflect(engine::TypeBuilder<RecordStatsElementWithIconUI>& t);
};

class LevelListElementUI final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> indexTmp;
  engine::Ref<engine::ui::Label> scoreTmp;
  engine::Ref<engine::ui::Label> timeTmp;

  static void Reflect(engine::TypeBuilder<LevelListElementUI>& t);
};

class RecordListSetupUI final : public engine::Behaviour {
 public:
  std::vector<engine::Ref<LevelListElementUI>> recordList;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Transform> holder;
  engine::Ref<LevelListElementUI> recordElementPrefab;

  // One active row per level under `holder`, reusing the rows there and making the missing ones
  // from the template; rows beyond the levels are hidden. The difficulty is not used.
  void Set(const std::vector<GameManager::TenLevelsManager::LevelSetup>& levels,
           GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty);

  static void Reflect(engine::TypeBuilder<RecordListSetupUI>& t);
};

}  // namespace OldUIManager
