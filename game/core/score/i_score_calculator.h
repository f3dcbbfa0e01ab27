#pragma once
// Turns a run's statistics into a score record.
namespace GameManager::Score {

template <class TScore, class IStats>
class IScoreCalculator {
 public:
  virtual ~IScoreCalculator() = default;
  virtual TScore Calculate(const IStats& stats) const = 0;

 protected:
  IScoreCalculator() = default;
  IScoreCalculator(const IScoreCalculator&) = default;
  IScoreCalculator& operator=(const IScoreCalculator&) = default;
};

}  // namespace GameManager::Score
