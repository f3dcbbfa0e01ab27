/*
 * Puts a record's values and colours into the widgets of one row. Setup writes the texts and the
 * badge, SetStyle applies a colour set, and Show and Hide switch the whole row. Label and graphic
 * references are checked one by one, so a row that lacks one of them still gets the rest.
 */
#include "ui/tenlevels/record_element_setup_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void RecordElementDataUI::Reflect(engine::TypeBuilder<RecordElementDataUI>& t) {
  t.Field("headerRecordColor", &RecordElementDataUI::headerRecordColor);
  t.Field("headerRecordBgColor", &RecordElementDataUI::headerRecordBgColor);
  t.Field("timeRecordColor", &RecordElementDataUI::timeRecordColor);
  t.Field("gradeRecordTextColor", &RecordElementDataUI::gradeRecordTextColor);
  t.Field("recordBgColor", &RecordElementDataUI::recordBgColor);
}

void RecordElementSetupUI::Setup(const GameManager::TenLevelsManager::ScoreData& score, const std::string& HeadText) {
  // The caller passes text that is already resolved. An empty string does not clear the header, so
  // a row reused for another record keeps its old head.
  if (engine::ui::Label* header = headerTmp.get(); header != nullptr && !HeadText.empty()) header->set_text(HeadText);
  // The badge is a value member, not a reference, so it needs no null check here.
  gradeSetup.Setup(score);
  if (engine::ui::Label* time = timeTmp.get()) time->set_text(score.m_Stats.GetTimeString());
}

void RecordElementSetupUI::SetStyle(const RecordElementDataUI& data) {
  if (engine::ui::Label* header = headerTmp.get()) header->set_color(data.headerRecordColor);
  if (engine::ui::Graphic* bg = headerBg.get()) bg->set_color(data.headerRecordBgColor);
  if (engine::ui::Label* time = timeTmp.get()) time->set_color(data.timeRecordColor);
  // The badge colours its own score text; the row passes on only the colour.
  gradeSetup.SetTextColor(data.gradeRecordTextColor);
  if (engine::ui::Graphic* bg = mainBg.get()) bg->set_color(data.recordBgColor);
}

void RecordElementSetupUI::Show() { gameObject().SetActive(true); }

void RecordElementSetupUI::Hide() { gameObject().SetActive(false); }

// The strings are the registered names and are separate from the C++ identifiers, so renaming a
// member alone leaves its registered name as it was.
void RecordElementSetupUI::Reflect(engine::TypeBuilder<RecordElementSetupUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("headerTmp", &RecordElementSetupUI::headerTmp);
  t.Field("headerBg", &RecordElementSetupUI::headerBg);
  t.Field("gradeSetup", &RecordElementSetupUI::gradeSetup);
  t.Field("timeTmp", &RecordElementSetupUI::timeTmp);
  t.Field("mainBg", &RecordElementSetupUI::mainBg);
  t.Operation("Show", &RecordElementSetupUI::Show);
  t.Operation("Hide", &RecordElementSetupUI::Hide);
}

}  // namespace NewUIManager
