/*
 * Tints a graphic according to whether a control is disabled, pressed, hovered or idle, and builds
 * the button and the toggle on top of that. Pointer events and setters change flags and then call
 * ApplyState, which works out the state afresh and sets the colour. Button and Toggle add their
 * reaction to a click and leave the hover and press flags to the base.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
  t.Field("normalColor", &ColorBlock::normalColor);
  t.Field("highlightedColor", &ColorBlock::highlightedColor);
  t.Field("pressedColor", &ColorBlock::pressedColor);
  t.Field("disabledColor", &ColorBlock::disabledColor);
  t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::Awake() {
  UiBehaviour::Awake();
  // A graphic assigned beforehand is kept; the one on the same object is a fallback.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  // Cleared so that a hover or press from before does not show when the control is enabled again.
  hovered_ = false;
  pressed_ = false;
  ApplyState();
}

void Selectable::set_interactable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // The press is dropped but the hover is kept, so a control made interactable again under the
  // pointer is highlighted at once.
  if (!on) pressed_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::set_targetGraphic(Graphic* g) {
  // The old graphic gets no more updates from here, so without this it would keep its last tint.
  if (Graphic* old = targetGraphic_.get(); old != nullptr && old != g) old->set_tint(Color::white());
  targetGraphic_ = g;
  ApplyState();
}

void Selectable::set_transition(Transition t) {
  transition_ = t;
  if (t == Transition::None) {
    // ApplyState does nothing for None, so the tint left by the former transition has to be
    // removed here.
    if (Graphic* g = targetGraphic_.get()) g->set_tint(Color::white());
  }
  ApplyState();
}

void Selectable::set_colors(const ColorBlock& c) {
  colors_ = c;
  ApplyState();
}

// The order of the tests is the precedence: a control both pressed and hovered is Pressed, and one
// that cannot be used is Disabled whatever the pointer does.
SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  Graphic* g = targetGraphic_.get();
  if (g == nullptr || transition_ != Transition::ColorTint) return;
  Color c = colors_.normalColor;
  switch (currentState()) {
    case SelectionState::Highlighted: c = colors_.highlightedColor; break;
    case SelectionState::Pressed: c = colors_.pressedColor; break;
    case SelectionState::Disabled: c = colors_.disabledColor; break;
    case SelectionState::Normal: break;
  }
  g->set_tint(c * colors_.colorMultiplier);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Recorded even when the control is not interactable, so the flag is right when it becomes so.
  hovered_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  // The press flag stays: a pointer that leaves while held down still shows Pressed until it is
  // released.
  hovered_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  pressed_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  // Unlike the press, the release does not ask for IsInteractable, so a control disabled in
  // between cannot stay pressed.
  if (data.button != PointerButton::Left) return;
  pressed_ = false;
  ApplyState();
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
  t.Base<UiBehaviour>();
  t.Field("interactable", &Selectable::interactable_);
  t.Field("targetGraphic", &Selectable::targetGraphic_);
  t.Field("transition", &Selectable::transition_);
  t.Field("colors", &Selectable::colors_);
}

// ---------------------------------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Base<Selectable>();
  t.Field("onClick", &Button::onClick);
}

// ---------------------------------------------------------------------------------------------

void Toggle::Awake() {
  Selectable::Awake();
  // isOn is registered as the plain member, so a value written there does not pass through Set.
  // This brings the graphic in line with it.
  ShowGraphic();
}

void Toggle::set_isOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::set_graphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

// The value and the graphic are updated before the event, so listeners find both current. A
// listener that sets the same value again returns at the first test, which ends the recursion.
void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) g->set_enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  set_isOn(!isOn_);
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
  t.Base<Selectable>();
  t.Field("isOn", &Toggle::isOn_);
  t.Field("graphic", &Toggle::graphic_);
  t.Field("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace engine::ui
