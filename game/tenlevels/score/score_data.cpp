/*
 * Holds a level's record and decides when a new run replaces it. UpdateIfGreater applies the rule
 * and files the old record, while ForceSetValues and SyntheticScoreSetup overwrite without
 * comparing.
 */
#include "tenlevels/score/score_data.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace GameManager::TenLevelsManager {

bool ScoreData::UpdateIfGreater(const ScoreData& newScore) {
  if (newScore.IsEmpty()) return false;
  // Taken before the base class overwrites the fields; copied later, the history would receive the
  // new record instead of the replaced one.
  ScoreData previous = GetValues();
  // A graded run can score 0, such as an F beyond zeroScoreTime. It would tie with an empty
  // record's 0 and lose a strict comparison, so the tie is settled first.
  if (IsEmpty() && newScore.m_Score == m_Score) {
    ForceSetValues(newScore);
    engine::Log("<color=blue>RECORD ATUAL NÃO EXISTE E NOVO RECORD == 0! DEFININDO ESSE COMO NOVO RECORD!</color>");
    return true;
  }
  if (Base::UpdateIfGreater(newScore)) {
    if (!previous.IsEmpty()) m_RecordHistory.push_back(std::move(previous));
    return true;
  }
  if (IsEmpty()) {
    // An empty record holding a stray score (damaged or hand-edited data) must not lock out a
    // real run: any graded run becomes the record.
    Base::ForceSetValues(newScore);
    engine::Log("<color=green>===== RECORDE ATUALIZADO =====</color>");
    return true;
  }
  return false;
}

void ScoreData::ForceSetValues(const ScoreData& newScore) {
  Base::ForceSetValues(newScore);
  SetRecordHistory(&newScore.m_RecordHistory);
}

std::string ScoreData::GetGradeAsString(EGrade grade) const { return GradeLetter(grade, "--"); }

void ScoreData::ClearRecordHistory() {
  m_RecordHistory.clear();
  engine::Log("Histórico de records limpo.");
}

const ScoreData* ScoreData::GetRecordHistoryByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_RecordHistory.size())) return nullptr;
  // The pointer leads into the vector: adding to, replacing or clearing the history can leave it
  // dangling.
  return &m_RecordHistory[static_cast<size_t>(index)];
}

const ScoreData* ScoreData::GetPreviousRecord() const {
  if (m_RecordHistory.empty()) {
    engine::LogWarning("Não há records anteriores disponíveis.");
    return nullptr;
  }
  return &m_RecordHistory.back();
}

void ScoreData::SetRecordHistory(const std::vector<ScoreData>* records) {
  if (records == nullptr) {
    m_RecordHistory.clear();
    return;
  }
  // A record forced onto itself passes its own vector, which is then left alone.
  if (records != &m_RecordHistory) m_RecordHistory = *records;
  engine::Log(engine::Format("Histórico definido com {0} records", m_RecordHistory.size()));
}

void ScoreData::SyntheticScoreSetup() {
  // With gradeDebug at Null the record counts as empty afterwards, whatever scoreDebug holds,
  // because IsEmpty looks at the grade alone.
  m_GradeEnum = gradeDebug;
  m_Score = scoreDebug;
  m_Stats.SetTimeCompleted(secondsDebug);
}

void ScoreData::Reflect(engine::TypeBuilder<ScoreData>& t) {
  t.Base<Base>();
  t.Field("m_RecordHistory", &ScoreData::m_RecordHistory);
  t.Field("gradeDebug", &ScoreData::gradeDebug);
  t.Field("scoreDebug", &ScoreData::scoreDebug);
  t.Field("secondsDebug", &ScoreData::secondsDebug);
}

}  // namespace GameManager::TenLevelsManager
