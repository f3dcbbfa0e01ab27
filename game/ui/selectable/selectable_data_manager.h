#pragma once
// SelectableDataManager<T>: the records a selection list shows, in order, and the selected one.
// It is a plain object inside a component (the screen manager's game-mode cards, the lobby's
// lists); the list that shows it holds it through a SelectableDataManagerRef, which reads as
// empty once the holder is gone.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/type_builder_fwd.h"

namespace NewUIManager {

template <class T>
class SelectableDataManager {
 public:
  // Normally filled in the authoring data.
  std::vector<T> dataList;

  SelectableDataManager() = default;
  // A copy is another holder (its own selection and liveness).
  SelectableDataManager(const SelectableDataManager& other) : dataList(other.dataList) {}
  SelectableDataManager& operator=(const SelectableDataManager& other) {
    if (this != &other) {
      dataList = other.dataList;
      selectedIndex_ = -1;
    }
    return *this;
  }

  // Marks `newData` selected: a record of this list (null or another list's record: none).
  void SetCurrentData(const T* newData) {
    selectedIndex_ = -1;
    for (size_t i = 0; i < dataList.size(); ++i) {
      if (&dataList[i] == newData) selectedIndex_ = static_cast<int>(i);
    }
  }
  // Replaces the records; nothing is selected until the list selects again.
  void SetData(std::vector<T> newData) {
    dataList = std::move(newData);
    selectedIndex_ = -1;
  }
  T* GetSelectedData() {
    return selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(dataList.size())
               ? &dataList[static_cast<size_t>(selectedIndex_)]
               : nullptr;
  }
  std::vector<T>& GetDataList() { return dataList; }

  const std::shared_ptr<int>& life() const { return life_; }

  static void Reflect(engine::TypeBuilder<SelectableDataManager>& t) { t.Field("dataList", &SelectableDataManager::dataList); }

 private:
  int selectedIndex_ = -1;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// A selection list's handle on its holder: null once the holder is destroyed.
template <class T>
class SelectableDataManagerRef {
 public:
  SelectableDataManagerRef() = default;
  SelectableDataManagerRef(SelectableDataManager<T>* holder)  // NOLINT(google-explicit-constructor)
      : holder_(holder), life_(holder != nullptr ? std::weak_ptr<int>(holder->life()) : std::weak_ptr<int>()) {}

  SelectableDataManager<T>* get() const { return life_.expired() ? nullptr : holder_; }
  SelectableDataManager<T>* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  SelectableDataManager<T>* holder_ = nullptr;
  std::weak_ptr<int> life_;
};

}  // namespace NewUIManager
