#pragma once
// Graphic: something a canvas draws, and what pointer ray casts hit. A renderer draws the graphics
// of each canvas in draw order (UiService::drawGroups) from their state: screen rect, colour
// multiplied by the tint a selectable gives it, clip rect of the masks above it, and what each
// kind adds (an image's sprite and fill, a label's glyphs). Ray casts skip graphics that are not
// raycast targets, disabled or inactive, and points outside their clip rect.
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_part.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public UiBehaviour {
 public:
  std::uint32_t uiRoles() const override { return Role::Graphic; }

  Color color() const { return color_; }
  void set_color(Color c);
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool on);
  // Multiplied into the colour when drawn; selectables tint their target graphic with it.
  Color tint() const { return tint_; }
  void set_tint(Color c) { tint_ = c; }
  Color drawColor() const { return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a}; }

  RectTransform& rectTransform() const;
  // --- results of the last layout pass
  const Rect& screenRect() const;
  // The masks' clip in screen pixels, when a mask is above it.
  bool isClipped() const { return clipped_; }
  const Rect& clipRect() const { return clipRect_; }
  // Whether it has anything to draw (an image without a sprite has not).
  virtual bool drawsSomething() const = 0;
  // What a renderer asks: something to draw, not hidden by its own Mask, not fully transparent.
  bool shouldDraw() const { return drawsSomething() && !hiddenByMask_ && drawColor().a > 0.0f; }
  // Whether the point (screen pixels) hits it, masks aside.
  virtual bool HitTest(Vector2 screenPoint) const;

  static void Reflect(TypeBuilder<Graphic>& t);

 protected:
  virtual void OnColorChanged() {}
  Color color_ = Color::white();
  bool raycastTarget_ = true;

 private:
  friend class LayoutTree;
  Color tint_ = Color::white();
  Rect clipRect_;
  bool clipped_ = false;
  bool hiddenByMask_ = false;
};

}  // namespace engine::ui
