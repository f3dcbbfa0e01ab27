#pragma once
// What every UI component shares. The layout pass builds its view of a canvas once per change of
// the object tree; each component tells it what it is (its roles) instead of being cast to every
// UI type. UiBehaviour components make sure their object has a RectTransform when they wake.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

namespace engine::ui {

namespace Role {
enum : std::uint32_t {
  Rect = 1u << 0,
  Graphic = 1u << 1,
  LayoutGroup = 1u << 2,
  LayoutElement = 1u << 3,
  SizeFitter = 1u << 4,
  Clip = 1u << 5,
  ScrollRect = 1u << 6,
  ScrollSnap = 1u << 7,
  Canvas = 1u << 8,
  // What kind of graphic, layout group or clip it is, so the pass needs no further cast.
  ImageGraphic = 1u << 9,
  LabelGraphic = 1u << 10,
  LinearGroup = 1u << 11,
  GridGroup = 1u << 12,
  MaskClip = 1u << 13,
};
}  // namespace Role

class UiPart {
 public:
  virtual ~UiPart() = default;
  virtual std::uint32_t uiRoles() const = 0;
};

// The base of the UI's behaviours. Any change that moves, resizes or re-styles what is drawn
// marks the layout dirty; the pass runs at the end of the frame (or at once when forced).
class UiBehaviour : public Behaviour, public UiPart {
 public:
  // Gives the object a RectTransform when it has none. Overrides call it first.
  void Awake() override;

  static void Reflect(TypeBuilder<UiBehaviour>& t);

 protected:
  static void MarkLayoutDirty();
};

}  // namespace engine::ui
