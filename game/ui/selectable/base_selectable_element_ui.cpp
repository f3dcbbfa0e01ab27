/*
 * Turns a pointer click on a card into an event carrying the view itself, and tints or toggles its
 * outline image on request. No selection state is kept here, so the callers of ShowOutline and
 * HideOutline decide which card is marked.
 */
#include "ui/selectable/base_selectable_element_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void BaseSelectableElementUI::OnPointerClick(engine::ui::PointerEventData&) {
  engine::Log("CLICADO " + gameObject().name());
  OnElementClicked.Invoke(this);
}

void BaseSelectableElementUI::SetOutlineColor(engine::Color color) {
  if (engine::ui::Image* border = borderSelected.get()) border->set_color(color);
}

void BaseSelectableElementUI::ShowOutline() {
  // Activates the image's whole object; a view without a border ignores the call.
  if (engine::ui::Image* border = borderSelected.get()) border->gameObject().SetActive(true);
}

void BaseSelectableElementUI::HideOutline() {
  if (engine::ui::Image* border = borderSelected.get()) border->gameObject().SetActive(false);
}

void BaseSelectableElementUI::Reflect(engine::TypeBuilder<BaseSelectableElementUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("borderSelected", &BaseSelectableElementUI::borderSelected);
  t.Field("OnElementClicked", &BaseSelectableElementUI::OnElementClicked);
}

}  // namespace NewUIManager
