#pragma once
// Image: a sprite drawn over the rect, tinted by its colour. An image without a sprite draws
// nothing (it still takes pointer events when it is a raycast target). Filled images show the
// part of the sprite that `fillAmount` (0..1) gives, growing along the fill method from its
// origin. Its preferred size for layouts is the sprite's size.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  std::uint32_t uiRoles() const override { return Role::Graphic | Role::ImageGraphic; }
  Sprite* sprite() const { return sprite_.get(); }
  void set_sprite(Sprite* sprite);
  ImageType type() const { return type_; }
  void set_type(ImageType t);
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod m) { fillMethod_ = m; }
  // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the starting corner or edge.
  int fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount);  // clamped to 0..1
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool on) { fillClockwise_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool on);

  bool drawsSomething() const override { return sprite_.get() != nullptr; }
  // The sprite's size (0 without one).
  Vector2 preferredSize() const;

  static void Reflect(TypeBuilder<Image>& t);

 private:
  Ref<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

// A rounded rectangle drawn from its parameters (no sprite): the rect with corners of
// `cornerRadius` canvas units (at most half the shorter side), filled, or only its outline when
// `borderWidth` is above 0.
class RoundedImage final : public Graphic {
 public:
  float cornerRadius() const { return cornerRadius_; }
  void set_cornerRadius(float r);
  float borderWidth() const { return borderWidth_; }
  void set_borderWidth(float w);
  // The radius a renderer draws: cornerRadius bounded by the rect.
  float effectiveRadius() const;

  bool drawsSomething() const override { return true; }

  static void Reflect(TypeBuilder<RoundedImage>& t);

 private:
  float cornerRadius_ = 10.0f;
  float borderWidth_ = 0.0f;
};

}  // namespace engine::ui
