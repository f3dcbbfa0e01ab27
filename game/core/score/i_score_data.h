#pragma once
// The common root of every score record, so code that does not know a mode's record type (the
// UI's level-completed handler) can still receive one and cast it to the type it expects.
namespace GameManager::Score {

class IScoreData {
 public:
  virtual ~IScoreData() = default;
  virtual float Score() const = 0;
  // True when the record holds no result.
  virtual bool IsEmpty() const = 0;

 protected:
  IScoreData() = default;
  IScoreData(const IScoreData&) = default;
  IScoreData& operator=(const IScoreData&) = default;
};

}  // namespace GameManager::Score
