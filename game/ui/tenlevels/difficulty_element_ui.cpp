/*
 * Shows one difficulty on a card, from two sources at two moments. SetupElement copies the texts,
 * banner and colours out of the record, while OnEnable asks the game mode for the overall grade
 * and fills the badge. The stored difficulty links the two, since OnEnable has no record to read.
 */
#include "ui/tenlevels/difficulty_element_ui.h"

#include <string>

#include "core/manager/modular_game_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace NewUIManager {

namespace {
// An empty string counts as blank too, because the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }
}  // namespace

void DifficultyElementUI::SetupElement(const DifficultyData& selectedData) {
  // Kept for OnEnable, which looks up the overall grade by it; the badge isn't filled here.
  difficulty = selectedData.difficulty;
  if (engine::ui::Label* label = title.get()) label->set_text(selectedData.DifficultyName());
  SetupAdditionalInfo(selectedData.additionalInfoList);
  SetupStyle(selectedData);
}

void DifficultyElementUI::SetupAdditionalInfo(const std::vector<AdditionalInfoData>& getAdditionalInfoList) {
  std::string text;
  for (const AdditionalInfoData& line : getAdditionalInfoList) {
    const std::string info = line.AdditionalInfo();
    if (!IsBlank(info)) text += info + "\n";
  }
  const size_t end = text.find_last_not_of(" \t\r\n\f\v");
  // Drops the break left by the last line: "A", " " and "B" give "A\nB\n", whose last visible
  // character is at 2, so erasing from 3 leaves "A\nB". With no visible text, erasing starts at 0.
  text.erase(end == std::string::npos ? 0 : end + 1);
  if (engine::ui::Label* label = description.get()) label->set_text(text);
}

void DifficultyElementUI::SetupStyle(const DifficultyData& selectedData) {
  if (engine::ui::Image* image = mainBg.get()) image->set_sprite(selectedData.Banner());
  if (engine::ui::Image* image = colorBg.get()) image->set_color(selectedData.mainColor);
  if (engine::ui::Label* label = description.get()) label->set_color(selectedData.descriptionColor);
}

void DifficultyElementUI::SetGlobalRecord(const GameManager::TenLevelsManager::GlobalScoreData& globalScoreData) {
  // No custom texts are passed, so letter, number and picture all come from the converted record.
  gradeSetup.Setup(globalScoreData.ConvertToScoreData());
}

// Without a manager or mode it logs and returns, and the badge keeps what it showed before.
void DifficultyElementUI::OnEnable() {
  GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get();
  if (manager == nullptr) {
    engine::LogError("Manager não obtido!");
    return;
  }
  auto* tenLevels = manager->GetGameModeByType<GameManager::TenLevelsManager::TenLevelsGameMode>();
  if (tenLevels == nullptr) {
    engine::LogError("tenLevels não obtido!");
    return;
  }
  const GameManager::TenLevelsManager::GlobalScoreData global = tenLevels->GetGlobalScore(difficulty);
  engine::Log(engine::Format("GLOBAL SCORE: {0} - {1}", global.GradeString(), global.m_Score));
  SetGlobalRecord(global);
}

void DifficultyElementUI::Reflect(engine::TypeBuilder<DifficultyElementUI>& t) {
  t.Base<BaseSelectableElementUI>();
  t.Field("difficulty", &DifficultyElementUI::difficulty);
  t.Field("title", &DifficultyElementUI::title);
  t.Field("description", &DifficultyElementUI::description);
  t.Field("mainBg", &DifficultyElementUI::mainBg);
  t.Field("colorBg", &DifficultyElementUI::colorBg);
  t.Field("gradeSetup", &DifficultyElementUI::gradeSetup);
}

}  // namespace NewUIManager
