#pragma once
// Toggle: an on/off switch; a click flips it. Its graphic (a check mark) is enabled exactly while
// it is on. Setting isOn raises onValueChanged when the value changes.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  void Awake() override;
  bool isOn() const { return isOn_; }
  void set_isOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void set_graphic(Graphic* g);

  void OnPointerClick(PointerEventData& data) override;

  static void Reflect(TypeBuilder<Toggle>& t);

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace engine::ui
