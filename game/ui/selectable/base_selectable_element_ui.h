#pragma once
// BaseSelectableElementUI: a card view that reports its clicks and shows an outline when its
// record is the selected one.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "ui/selectable/i_selectable_element.h"

namespace NewUIManager {

class BaseSelectableElementUI : public engine::Behaviour,
                                public ISelectableElement,
                                public engine::ui::IPointerClickHandler {
 public:
  // The outline, shown while this view's record is selected.
  engine::Ref<engine::ui::Image> borderSelected;
  // Raised with this view on every click.
  engine::Event<BaseSelectableElementUI*> OnElementClicked;

  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void SetOutlineColor(engine::Color color) override;
  void ShowOutline() override;
  void HideOutline() override;

  static void Reflect(engine::TypeBuilder<BaseSelectableElementUI>& t);
};

}  // namespace NewUIManager
