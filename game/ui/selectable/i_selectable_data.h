#pragma once
// ISelectableData<TElement>: a card record of a selection list, bound to one view of type TElement.
#include <string>

namespace NewUIManager {

template <class TElement>
class ISelectableData {
 public:
  virtual ~ISelectableData() = default;
  // An unselectable record can be shown but never selected.
  virtual bool Selectable() const = 0;
  // Fills the view from the record.
  virtual void SetupElement(TElement* view) = 0;
  virtual void SetElement(TElement* view) = 0;
  virtual void SetId(int id) = 0;
  virtual TElement* GetElement() const = 0;
  // The name given to the view's scene object.
  virtual std::string GetDisplayName() const = 0;
};

}  // namespace NewUIManager
