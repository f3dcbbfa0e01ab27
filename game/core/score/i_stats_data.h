#pragma once
// A statistics record of type T (a run's results, a level's totals).
namespace GameManager::Score {

template <class T>
class IStatsData {
 public:
  virtual ~IStatsData() = default;
  virtual void Reset() = 0;
  virtual void CopyFrom(const T& other) = 0;
  // A new, independent copy.
  virtual T Clone() const = 0;

 protected:
  IStatsData() = default;
  IStatsData(const IStatsData&) = default;
  IStatsData& operator=(const IStatsData&) = default;
};

}  // namespace GameManager::Score
