#pragma once
// BaseSelectableData<TElement>: the common part of a card record: its position in the list and
// its bound view (both set when views are bound) and whether it can be selected.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "ui/selectable/i_selectable_data.h"

namespace NewUIManager {

template <class TElement>
class BaseSelectableData : public ISelectableData<TElement> {
 public:
  // The record's position in the list, set when views are bound.
  int id = 0;
  bool selectable = true;

  bool Selectable() const override { return selectable; }
  void SetupElement(TElement* view) override = 0;
  void SetElement(TElement* newElement) override { element = newElement; }
  void SetId(int newId) override { id = newId; }
  TElement* GetElement() const override { return element.get(); }
  std::string GetDisplayName() const override = 0;
  void SetSelectable(bool setSelectable) { selectable = setSelectable; }

  // A template's fields: its derived records list them with t.Base<BaseSelectableData<...>>().
  static void Reflect(engine::TypeBuilder<BaseSelectableData>& t) {
    t.Field("id", &BaseSelectableData::id);
    t.Field("selectable", &BaseSelectableData::selectable);
  }

 protected:
  // The bound view (run-time only: views are made from the list's template).
  engine::Ref<TElement> element;
};

}  // namespace NewUIManager
