/*
 * An abstract interface for saving, loading, deleting and looking up records, templated on the
 * record type so that LoadScore returns a concrete record by value.
 */
#pragma once
// Stores score records under text keys.
#include <string>

namespace GameManager::Score {

template <class TScore>
class IScorePersistence {
 public:
  virtual ~IScorePersistence() = default;
  virtual void SaveScore(const std::string& saveKey, const TScore& data) = 0;
  virtual TScore LoadScore(const std::string& saveKey) = 0;
  virtual void DeleteScore(const std::string& saveKey) = 0;
  virtual bool HasSavedScore(const std::string& saveKey) = 0;
};

}  // namespace GameManager::Score
