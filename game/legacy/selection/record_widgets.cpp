/*
 * Provides a statistic with its icon, a bare row, and a list that fits its row count to a set of
 * levels. The list keeps surplus rows instead of destroying them: each call collects the rows
 * under the holder, shows or creates one per level and hides the rest.
 */
#include "legacy/selection/record_widgets.h"

#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace OldUIManager {

void RecordStatsElementWithIconUI::Awake() {
  // The icon is applied once, on waking; a later change of statsIcon does not reach the image by
  // itself.
  if (engine::ui::Image* image = statsImage.get()) image->set_sprite(statsIcon.get());
}

void RecordStatsElementWithIconUI::SetStats(const std::string& text) {
  if (engine::ui::Label* label = statsValueTmp.get()) label->set_text(text);
}

void RecordStatsElementWithIconUI::Reflect(engine::TypeBuilder<RecordStatsElementWithIconUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("statsIcon", &RecordStatsElementWithIconUI::statsIcon);
  t.Field("statsNameTmp", &RecordStatsElementWithIconUI::statsNameTmp);
  t.Field("statsValueTmp", &RecordStatsElementWithIconUI::statsValueTmp);
  t.Field("statsImage", &RecordStatsElementWithIconUI::statsImage);
}

void LevelListElementUI::Reflect(engine::TypeBuilder<LevelListElementUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("indexTmp", &LevelListElementUI::indexTmp);
  t.Field("scoreTmp", &LevelListElementUI::scoreTmp);
  t.Field("timeTmp", &LevelListElementUI::timeTmp);
}

void RecordListSetupUI::Set(const std::vector<GameManager::TenLevelsManager::LevelSetup>& levels,
                            GameManager::TenLevelsManager::ETenLevelsDifficulty) {
  // Rebuilt from the holder's children on each call, so earlier entries do not survive, and
  // without a holder the list stays empty.
  recordList.clear();
  engine::Transform* parent = holder.get();
  if (parent == nullptr) {
    engine::LogError("RecordListSetupUI: holder não referenciado", this);
    return;
  }
  for (engine::Transform* child : parent->children()) {
    // An object marked for destruction can still be listed as a child; reusing it would lose that
    // level's row shortly after.
    if (child->gameObject().isPendingDestroy()) continue;
    if (auto* row = child->gameObject().GetComponent<LevelListElementUI>()) recordList.emplace_back(row);
  }
  // With five levels and three rows found, rows 0 to 2 are switched on and rows 3 and 4 are
  // created.
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i < recordList.size()) {
      if (LevelListElementUI* row = recordList[i].get()) row->gameObject().SetActive(true);
      continue;
    }
    // Needed only when rows run short, so a holder with enough rows works without a template.
    const LevelListElementUI* prefab = recordElementPrefab.get();
    if (prefab == nullptr) {
      engine::LogError("RecordListSetupUI: recordElementPrefab não referenciado", this);
      break;
    }
    LevelListElementUI& row = engine::Instantiate(*prefab, engine::Vector3::zero(), engine::Quaternion::identity(), parent);
    // Switched on explicitly, so the template itself may be inactive.
    row.gameObject().SetActive(true);
    // Appending keeps the row of level i at recordList[i].
    recordList.emplace_back(&row);
  }
  // With two levels and five rows, rows 2 to 4 are hidden and remain for a later call; no levels
  // at all hides every row.
  for (size_t i = levels.size(); i < recordList.size(); ++i) {
    if (LevelListElementUI* row = recordList[i].get()) row->gameObject().SetActive(false);
  }
}

void RecordListSetupUI::Reflect(engine::TypeBuilder<RecordListSetupUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("recordList", &RecordListSetupUI::recordList);
  t.Field("root", &RecordListSetupUI::root);
  t.Field("holder", &RecordListSetupUI::holder);
  t.Field("recordElementPrefab", &RecordListSetupUI::recordElementPrefab);
}

}  // namespace OldUIManager
