/*
 * Implements what graphics share, the sprites and images built on that, and the reading of texture
 * paths from content. Setters that can change a size or a pointer hit mark the layout dirty, while
 * purely visual ones just store the value. Image sizes feed the layout through preferredSize, and
 * rounded images read their rectangle back from it.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/scene/content_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace engine {

// Authored as the texture's content path; the file must exist when content is read.
template <>
struct FieldTraits<ui::TexturePath> : ValueFieldTraits<ui::TexturePath> {
  static std::string Name() { return "Texture"; }
  static Status Read(ui::TexturePath& v, const Json& j, ReadContext& ctx) {
    // Only a JSON string is accepted; the message names the kind found. The rest is left to
    // ReadText.
    if (!j.is_string()) return Status::Fail("expected a texture's content path, got " + detail::JsonKindName(j));
    return ReadText(v, j.get_ref<const std::string&>(), ctx);
  }
  static Status ReadText(ui::TexturePath& v, std::string_view path, ReadContext&) {
    std::string normal;
    Runtime* runtime = Runtime::Current();
    const ContentLibrary* content = runtime != nullptr ? runtime->FindService<ContentLibrary>() : nullptr;
    // With a content library the file is checked and the string CheckFile returns is what gets
    // stored. Without a runtime or library the path is taken as given, unchecked.
    if (content != nullptr) {
      Result<std::string> checked = content->CheckFile(std::string(path));
      if (!checked) return checked.status();
      normal = std::move(checked).value();
    } else {
      normal = path;
    }
    // Assigned last, so a failed check leaves the old path in place.
    v.path = std::move(normal);
    return Status::Ok();
  }
  static void Write(const ui::TexturePath& v, const ReadContext*, Json& out) { out = v.path; }
};

}  // namespace engine

namespace engine::ui {

// ---------------------------------------------------------------------------------------------

void Graphic::set_color(Color c) {
  if (color_ == c) return;
  color_ = c;
  // Color has no effect on size or position, so no layout pass is asked for here.
  OnColorChanged();
}

void Graphic::set_raycastTarget(bool on) {
  if (raycastTarget_ == on) return;
  raycastTarget_ = on;
  MarkLayoutDirty();  // pointers ray cast again
}

RectTransform& Graphic::rectTransform() const { return RequireRectTransform(gameObject()); }

const Rect& Graphic::screenRect() const { return rectTransform().screenRect(); }

// Tests the plain screen rectangle from the last layout pass. Clipping and masks are not
// considered here.
bool Graphic::HitTest(Vector2 screenPoint) const { return screenRect().Contains(screenPoint); }

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  t.Base<UiBehaviour>();
  t.Field("color", &Graphic::color_);
  t.Field("raycastTarget", &Graphic::raycastTarget_);
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<Sprite> Sprite::Create(std::string name, std::string texture, Rect rect, Vector4 border) {
  auto sprite = std::make_unique<Sprite>();
  // The sprite is made directly with make_unique, so its type info has to be filled in by hand.
  sprite->SetTypeInfoInternal(&TypeOf<Sprite>());
  sprite->set_name(std::move(name));
  // Stored as given: the file check done when reading content does not run here.
  sprite->texture_.path = std::move(texture);
  sprite->rect_ = rect;
  sprite->border_ = border;
  return sprite;
}

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
  t.Field("texture", &Sprite::texture_);
  t.Field("rect", &Sprite::rect_);
  t.Field("border", &Sprite::border_);
}

// ---------------------------------------------------------------------------------------------

void Image::set_sprite(Sprite* sprite) {
  if (sprite_.get() == sprite) return;
  sprite_ = sprite;
  MarkLayoutDirty();  // the preferred size follows the sprite
}

// Neither this nor the fill and aspect settings enter preferredSize, so no layout pass is
// requested.
void Image::set_type(ImageType t) { type_ = t; }

// Kept within 0 to 1, so 1.5 is stored as 1.
void Image::set_fillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::set_preserveAspect(bool on) { preserveAspect_ = on; }

Vector2 Image::preferredSize() const {
  const Sprite* s = sprite_.get();
  // Without a sprite the size is zero, which adds nothing to the preferred size in the layout
  // pass.
  return s != nullptr ? s->size() : Vector2{};
}

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Base<Graphic>();
  t.Field("sprite", &Image::sprite_);
  t.Field("type", &Image::type_);
  t.Field("fillMethod", &Image::fillMethod_);
  t.Field("fillOrigin", &Image::fillOrigin_);
  t.Field("fillAmount", &Image::fillAmount_);
  t.Field("fillClockwise", &Image::fillClockwise_);
  t.Field("preserveAspect", &Image::preserveAspect_);
}

// Negative radii become 0. With 0 as the first argument, std::max also turns NaN into 0.
void RoundedImage::set_cornerRadius(float r) { cornerRadius_ = std::max(0.0f, r); }

void RoundedImage::set_borderWidth(float w) { borderWidth_ = std::max(0.0f, w); }

float RoundedImage::effectiveRadius() const {
  const Rect& r = rectTransform().canvasRect();
  // Limited to half the shorter side so that opposite corners cannot overlap: a radius of 30 on a
  // 100 by 40 rectangle gives 20.
  return std::min(cornerRadius_, std::min(r.width, r.height) * 0.5f);
}

void RoundedImage::Reflect(TypeBuilder<RoundedImage>& t) {
  t.Base<Graphic>();
  t.Field("cornerRadius", &RoundedImage::cornerRadius_);
  t.Field("borderWidth", &RoundedImage::borderWidth_);
}

}  // namespace engine::ui
