/*
 * Looks up a badge picture by grade with a linear search through the authored entries.
 */
#include "ui/tenlevels/grade_bg_data.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

using GameManager::TenLevelsManager::EGrade;

engine::ui::Sprite* GradeBgData::GetBgSprite(EGrade gradeEnum) const {
  for (const BgData& entry : bgDataList) {
    if (entry.gradeEnum != gradeEnum) continue;
    if (engine::ui::Sprite* sprite = entry.bg.get()) return sprite;
    // The first entry for the grade decides: if it has no picture, later entries for the same
    // grade aren't tried and the error below is logged.
    break;
  }
  engine::LogError(engine::Format("Background para grade '{0}' não encontrado.",
                                  GameManager::TenLevelsManager::GradeName(gradeEnum)));
  return nullptr;
}

void GradeBgData::BgData::Reflect(engine::TypeBuilder<BgData>& t) {
  t.Field("bg", &BgData::bg);
  t.Field("gradeEnum", &BgData::gradeEnum);
}

void GradeBgData::Reflect(engine::TypeBuilder<GradeBgData>& t) { t.Field("bgDataList", &GradeBgData::bgDataList); }

}  // namespace NewUIManager
