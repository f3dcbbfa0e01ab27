#pragma once
// Sprite: a rectangle of a texture, as content authors it: the texture's content path (a PNG under
// the content folder), the rectangle in its pixels ([x, y, width, height] from the bottom-left)
// and the borders kept unscaled when an image is sliced ([left, bottom, right, top]). The texture
// is read by the renderer; the UI only passes it on. A plain white sprite gives solid panels.
#include <memory>
#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/rect.h"
#include "engine/math/vector4.h"

namespace engine::ui {

// A texture file's content path, checked to exist when content is read.
struct TexturePath {
  std::string path;
};

class Sprite final : public DataAsset {
 public:
  static std::unique_ptr<Sprite> Create(std::string name, std::string texture, Rect rect, Vector4 border = {});

  const std::string& texture() const { return texture_.path; }
  const Rect& rect() const { return rect_; }
  const Vector4& border() const { return border_; }
  Vector2 size() const { return rect_.size(); }

  static void Reflect(TypeBuilder<Sprite>& t);

 private:
  TexturePath texture_;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  Vector4 border_;
};

}  // namespace engine::ui
