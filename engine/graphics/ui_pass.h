#pragma once
// The UI on top of the 3D picture: every enabled canvas in draw order, in screen pixels, with its
// images (sprites from PNG files, colour, fill amount, sliced borders), rounded images, labels
// (text from a FreeType glyph atlas, with the rich-text colours, sizes, bold and italic the
// layout gives each glyph), clipped by the masks above them; then the debug labels.
#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "gl_program.h"
#include "glyph_atlas.h"

namespace engine::ui {
class Image;
class Label;
class RoundedImage;
}  // namespace engine::ui

namespace engine::text {
struct TextLayout;
}

namespace engine::graphics {

class UiPass {
 public:
  UiPass();
  ~UiPass();
  Status Build(const std::filesystem::path& contentRoot);
  // Draws into the bound framebuffer of `width` x `height` pixels; returns the elements drawn
  // and counts its draw calls into `drawCalls`.
  int Draw(Runtime& runtime, int width, int height, int& drawCalls);

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float e0, e1, e2, e3;  // per mode: the fragment's place in a rounded rect or a radial fill
  };
  enum Mode { kSprite = 0, kText = 1, kRounded = 2, kRadial = 3 };
  struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
  };

  const Texture* TextureFor(const std::string& contentPath);
  void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c);
  void Flush(Mode mode, GLuint texture, int& drawCalls);
  void DrawImage(const ui::Image& image, int& drawCalls);
  void DrawRounded(const ui::RoundedImage& image, int& drawCalls);
  void DrawText(const text::TextLayout& layout, float unitsToPixels, const std::function<Vector2(Vector2)>& toScreen,
                Color tint, int& drawCalls);

  std::filesystem::path contentRoot_;
  GlProgram program_;
  GLint screenLoc_ = -1, modeLoc_ = -1, textureLoc_ = -1, radiusLoc_ = -1, borderLoc_ = -1, fillLoc_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  std::map<std::string, Texture> textures_;
  std::unique_ptr<GlyphAtlas> atlas_;
  int width_ = 0, height_ = 0;
  // Per radial fill: the start angle, amount and direction the fragment shader compares with.
  float fill_[4] = {0, 1, 1, 0};
  float radius_ = 0.0f, border_ = 0.0f;
};

}  // namespace engine::graphics
