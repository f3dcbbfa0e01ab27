/*
 * Binds a difficulty record to its card view and registers the fields of the record and its
 * information lines.
 */
#include "ui/tenlevels/difficulty_data.h"

#include "engine/core/type_registry.h"

namespace NewUIManager {

void AdditionalInfoData::Reflect(engine::TypeBuilder<AdditionalInfoData>& t) {
  t.Field("additionalInfo", &AdditionalInfoData::additionalInfo);
}

void DifficultyData::SetupElement(DifficultyElementUI* view) {
  // A null view leaves the record's earlier binding as it was.
  if (view == nullptr) return;
  view->SetupElement(*this);
  // Runs after the fill, and is what lets code holding only the record reach its view through
  // GetElement.
  SetElement(view);
}

void DifficultyData::Reflect(engine::TypeBuilder<DifficultyData>& t) {
  t.Base<BaseSelectableData<DifficultyElementUI>>();
  t.Field("banner", &DifficultyData::banner);
  t.Field("difficulty", &DifficultyData::difficulty);
  t.Field("difficultyName", &DifficultyData::difficultyName);
  t.Field("mainColor", &DifficultyData::mainColor);
  t.Field("descriptionColor", &DifficultyData::descriptionColor);
  t.Field("levelsBgColor", &DifficultyData::levelsBgColor);
  t.Field("levelsTextColor", &DifficultyData::levelsTextColor);
  t.Field("additionalInfoList", &DifficultyData::additionalInfoList);
}

}  // namespace NewUIManager
