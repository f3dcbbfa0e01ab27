/*
 * Adds a grade to a base score record and keeps the two in step by overriding each operation that
 * resets, copies or replaces the score. The casts from TScore require it to derive from this
 * class.
 */
#pragma once
// BaseGradedScoreData<TScore, TStats, TGradeEnum>: a score record with a grade. The grade follows
// the score: it is copied exactly when the score is (a strictly greater update, a forced copy).
#include <string>
#include <type_traits>

#include "core/score/base_score_data.h"

namespace GameManager::Score {

template <class TScore, class TStats, class TGradeEnum>
class BaseGradedScoreData : public BaseScoreData<TScore, TStats> {
  static_assert(std::is_enum_v<TGradeEnum>, "TGradeEnum must be an enumeration");
  using Base = BaseScoreData<TScore, TStats>;

 public:
  // Starts as the enumeration's zero value; the derived class's default grade is applied only by
  // ResetValues.
  TGradeEnum m_GradeEnum{};

  using Base::SetValues;

  TGradeEnum GradeEnum() const { return m_GradeEnum; }
  std::string GradeString() const { return GetGradeAsString(m_GradeEnum); }

  void ResetValues() override {
    Base::ResetValues();
    // This is a pure virtual call, so ResetValues must not run from this class's constructor.
    m_GradeEnum = GetDefaultGrade();
  }

  TScore GetValues() const override {
    TScore copy = Base::GetValues();
    static_cast<BaseGradedScoreData&>(copy).m_GradeEnum = m_GradeEnum;
    return copy;
  }

  bool UpdateIfGreater(const TScore& newScore) override {
    const bool updated = Base::UpdateIfGreater(newScore);
    // The base decides first: if it keeps the old score, the old grade stays too.
    if (updated) m_GradeEnum = static_cast<const BaseGradedScoreData&>(newScore).m_GradeEnum;
    return updated;
  }

  void ForceSetValues(const TScore& newScore) override {
    Base::ForceSetValues(newScore);
    m_GradeEnum = static_cast<const BaseGradedScoreData&>(newScore).m_GradeEnum;
  }

  virtual std::string GetGradeAsString(TGradeEnum getGradeEnum) const = 0;
  virtual TGradeEnum GetDefaultGrade() const = 0;

  // Stores the given grade as it is, without checking it against the score.
  virtual void SetValues(TGradeEnum getGradeEnum, float score, const TStats& stats) {
    m_GradeEnum = getGradeEnum;
    Base::SetValues(score, stats);
  }

  static void Reflect(engine::TypeBuilder<BaseGradedScoreData>& t) {
    t.template Base<Base>();
    t.Field("m_GradeEnum", &BaseGradedScoreData::m_GradeEnum);
  }
};

}  // namespace GameManager::Score
