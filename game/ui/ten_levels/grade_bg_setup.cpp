/*
 * Fills a grade badge from a score record: two texts, then the picture looked up by grade in the
 * shared asset. Each widget is optional, and a missing one doesn't stop the others.
 */
#include "ui/ten_levels/grade_bg_setup.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void GradeBgSetup::Setup(const GameManager::TenLevelsManager::ScoreData& scoreData, const std::string& customScore,
                         const std::string& customGrade) {
  // A custom letter changes the text only; the picture below still follows the record's own grade.
  if (engine::ui::Label* grade = gradeTmp.get()) grade->set_text(customGrade.empty() ? scoreData.GradeString() : customGrade);
  if (engine::ui::Label* score = scoreTmp.get()) {
    score->set_text(customScore.empty() ? engine::Format("{0:0.##}", scoreData.m_Score) : customScore);
  }
  engine::ui::Image* image = bgImage.get();
  if (image == nullptr) return;
  const GradeBgData* data = gradeBgData.get();
  if (data == nullptr) {
    engine::LogError("gradeBgData não referenciado no badge de " + image->gameObject().name());
    // Clears the picture so a badge filled earlier for another record doesn't keep that record's
    // grade behind the new texts.
    image->set_sprite(nullptr);
    return;
  }
  image->set_sprite(data->GetBgSprite(scoreData.m_GradeEnum));
}

void GradeBgSetup::SetTextColor(engine::Color newColor) {
  if (engine::ui::Label* score = scoreTmp.get()) score->set_color(newColor);
}

void GradeBgSetup::Reflect(engine::TypeBuilder<GradeBgSetup>& t) {
  t.Field("scoreTmp", &GradeBgSetup::scoreTmp);
  t.Field("gradeTmp", &GradeBgSetup::gradeTmp);
  t.Field("bgImage", &GradeBgSetup::bgImage);
  t.Field("gradeBgData", &GradeBgSetup::gradeBgData);
}

}  // namespace NewUIManager
