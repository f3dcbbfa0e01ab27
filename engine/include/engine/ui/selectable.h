/*
 * Declares a base for widgets that react to the pointer through four handlers. Two protected
 * flags, hovered_ and pressed_, are open to derived classes, while the interactable flag, target
 * graphic, transition and colours are private and reached through accessors. No field stores a
 * SelectionState, so currentState() has to work it out on request.
 */
#pragma once
// Selectable: the pointer behaviour shared by buttons, toggles, sliders and drop-downs: its state
// (normal, highlighted under the pointer, pressed, disabled when not interactable) and the colour
// tint it gives its target graphic for that state.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

enum class Transition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  // Same grey as pressedColor with alpha near one half, so the two tints differ in transparency
  // alone.
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;

  static void Reflect(TypeBuilder<ColorBlock>& t);
};

class Selectable : public UiBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  // No role bits: the layout pass does not treat a selectable as a graphic or layout part by
  // itself. The graphic it tints is a component of its own, held in targetGraphic_.
  std::uint32_t uiRoles() const override { return 0; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  // Interactable and active.
  bool IsInteractable() const;
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void set_targetGraphic(Graphic* g);
  Transition transition() const { return transition_; }
  void set_transition(Transition t);
  const ColorBlock& colors() const { return colors_; }
  void set_colors(const ColorBlock& c);
  SelectionState currentState() const;

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  static void Reflect(TypeBuilder<Selectable>& t);

 protected:
  void ApplyState();
  bool hovered_ = false;
  bool pressed_ = false;

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
};

}  // namespace engine::ui
