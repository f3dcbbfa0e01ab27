#pragma once
// ISelectableElement: a card view of a selection list, with an outline that marks the selected one.
#include "engine/math/color.h"

namespace NewUIManager {

class ISelectableElement {
 public:
  virtual ~ISelectableElement() = default;
  virtual void SetOutlineColor(engine::Color color) = 0;
  virtual void ShowOutline() = 0;
  virtual void HideOutline() = 0;
};

}  // namespace NewUIManager
