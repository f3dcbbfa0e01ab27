#pragma once
// RectTransform: a UI object's rectangle, beside its Transform. The rectangle is placed inside the
// parent's by two anchors (fractions of the parent's size), a pivot (the fraction of its own size
// that the anchored position places) and a size delta (its size minus the anchors' span). Units
// are canvas units; the layout pass turns them into screen pixels (for an overlay canvas the
// canvas's scale factor is the only step). Rects are computed by the layout pass: after a change
// they read the old values until the end of the frame or a forced layout.
//
// Screen space has its origin at the bottom-left of the screen, y upwards, like the mouse.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_part.h"

namespace engine::ui {

enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform final : public Component, public UiPart {
 public:
  std::uint32_t uiRoles() const override { return Role::Rect; }

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_anchorMin(Vector2 v);
  void set_anchorMax(Vector2 v);
  void set_pivot(Vector2 v);
  void set_anchoredPosition(Vector2 v);
  void set_sizeDelta(Vector2 v);
  // The corners' offsets from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void set_offsetMin(Vector2 v);
  void set_offsetMax(Vector2 v);
  // Stretches over the whole parent: anchors (0,0)-(1,1), no offsets.
  void Stretch();
  // The size along `axis` (0 x, 1 y) made `size` with the anchors as they are.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Anchors both corners to one edge of the parent, `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // --- results of the last layout pass
  // Local to the pivot: x, y = -pivot * size.
  Rect rect() const;
  // From the canvas's bottom-left corner, in canvas units.
  const Rect& canvasRect() const { return canvasRect_; }
  // From the screen's bottom-left corner, in pixels.
  const Rect& screenRect() const { return screenRect_; }
  // The pivot in screen pixels.
  Vector2 position() const;
  // Moves the pivot to a point in screen pixels (through the anchored position, against the
  // parent's rect of the last layout).
  void set_position(Vector2 screenPoint);
  // Screen pixels per canvas unit (the canvas scaler's factor).
  float canvasScale() const { return canvasScale_; }
  // True when the last layout pass placed it (it is active under an enabled canvas).
  bool isLaidOut() const;

  static void Reflect(TypeBuilder<RectTransform>& t);

 private:
  friend class LayoutTree;
  static void MarkDirty();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};

  Rect canvasRect_;
  Rect screenRect_;
  float canvasScale_ = 1.0f;
  int node_ = -1;                 // index in its canvas's layout tree
  std::uint64_t layoutStamp_ = 0;  // the tree build that placed it
};

// The object's RectTransform, added when it has none.
RectTransform& RequireRectTransform(GameObject& object);

}  // namespace engine::ui
