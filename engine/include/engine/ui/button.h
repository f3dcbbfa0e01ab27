#pragma once
// Button: raises onClick when clicked while interactable. Its click event is authored in content
// like any event ([{"target": ..., "operation": "Play"}]); unlike other events, removing every
// listener also removes the authored ones, so binding a button in code replaces what content set.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class ButtonClickedEvent : public Event<> {
 public:
  // The run-time listeners and the authored ones.
  void RemoveAllListeners() {
    Event<>::RemoveAllListeners();
    authoredListeners().clear();
  }
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& data) override;

  static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine::ui

namespace engine {
template <>
struct FieldTraits<ui::ButtonClickedEvent> : FieldTraits<Event<>> {};
}  // namespace engine
