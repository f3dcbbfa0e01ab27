/*
 * Writes a score record into a badge's letter, number and picture, skipping widgets that aren't
 * set. Custom texts override only the two labels.
 */
#include "ui/tenlevels/grade_bg_setup.h"

#include "engine/core/format.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void GradeBgSetup::Setup(const GameManager::TenLevelsManager::ScoreData& scoreData, const std::string& customScore,
                         const std::string& customGrade) {
  if (engine::ui::Label* grade = gradeTmp.get()) grade->set_text(!customGrade.empty() ? customGrade : scoreData.GradeString());
  if (engine::ui::Label* score = scoreTmp.get()) {
    score->set_text(!customScore.empty() ? customScore : engine::Format("{0:0.##}", scoreData.m_Score));
  }
  if (engine::ui::Image* bg = bgImage.get()) {
    const GradeBgData* pictures = gradeBgData.get();
    // The picture follows the record's grade even under a custom letter. Without the asset the
    // image is cleared with no log, while a grade missing from the asset is logged by GetBgSprite
    // and also clears it.
    bg->set_sprite(pictures != nullptr ? pictures->GetBgSprite(scoreData.m_GradeEnum) : nullptr);
  }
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
