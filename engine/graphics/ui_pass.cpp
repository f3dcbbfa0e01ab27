/*
 * Draws the engine's user interface with OpenGL, using one shader program whose uMode picks
 * sprite, text, rounded or radial shading. Build must succeed before Draw, since it makes the
 * program, vertex buffer and glyph atlas. Draw then walks the UI service's groups in order and
 * hands each graphic to DrawImage, DrawRounded or DrawText, and finishes with the debug labels.
 * These append triangles to vertices_, set radius_, border_ or fill_ where their mode needs them,
 * and call Flush, which uploads, draws and empties the list. Sprite textures load on first use and
 * stay cached until the pass is destroyed.
 */
#include "ui_pass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/image/image.h"
#include "engine/math/mathf.h"
#include "engine/text/font_asset.h"
#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_service.h"

namespace engine::graphics {

namespace {

// Maps pixels to clip space, so (0, 0) lands on the bottom-left corner: with a width of 1920, x =
// 480 becomes 0.25 * 2 - 1 = -0.5. The attribute locations must match those Build sets up.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // screen pixels from the bottom-left corner
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;
void main() {
  vUv = aUv;
  vColor = aColor;
  vExtra = aExtra;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// For rounded rects, `outside` is the signed distance to the outline, negative inside. With half
// size (50, 20) and radius 8, the pixel offset (50, 0) gives q = (8, -12) and a distance of 0, so
// alpha is 0.5 on the edge. A border of 2 also fades out pixels deeper than about 2, leaving a
// ring. For radial fills, `t` is the fraction of a turn from the start angle: starting at the
// bottom and going clockwise, a pixel straight to the left has t = 0.25.
constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
out vec4 outColor;
uniform int uMode;  // 0 sprite, 1 text, 2 rounded rect, 3 radial fill
uniform sampler2D uTexture;
uniform float uRadius;
uniform float uBorder;
uniform vec4 uFill;  // start angle (radians), amount (0..1), clockwise (1) or not (-1)
void main() {
  if (uMode == 1) {
    // A signed distance field: 0.5 is the glyph's edge; vExtra.x thickens bold runs.
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.75, 1e-3);
    float edge = 0.5 - vExtra.x;
    outColor = vec4(vColor.rgb, vColor.a * smoothstep(edge - w, edge + w, d));
    return;
  }
  if (uMode == 2) {
    // vExtra.xy: the pixel from the rect's centre; vExtra.zw: half the rect's size.
    vec2 q = abs(vExtra.xy) - (vExtra.zw - vec2(uRadius));
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    float alpha = clamp(0.5 - outside, 0.0, 1.0);
    if (uBorder > 0.0) alpha *= clamp(0.5 + outside + uBorder, 0.0, 1.0);
    outColor = vec4(vColor.rgb, vColor.a * alpha);
    return;
  }
  vec4 c = texture(uTexture, vUv) * vColor;
  if (uMode == 3) {
    // vExtra.xy: the pixel from the fill's centre.
    float a = atan(vExtra.y, vExtra.x);
    float t = mod((a - uFill.x) * -uFill.z, 6.28318530718) / 6.28318530718;
    if (t > uFill.y) discard;
  }
  outColor = c;
}
)";

// Converts a sprite's pixel rect to texture coordinates: x = 32 and width 64 in a 256 pixel wide
// texture give u from 0.125 to 0.375. Clamping the size to at least 1 avoids dividing by zero.
Rect SpriteUv(const ui::Sprite& sprite, int texW, int texH) {
  const Rect r = sprite.rect();
  const float w = static_cast<float>(std::max(1, texW));
  const float h = static_cast<float>(std::max(1, texH));
  return Rect::MinMax(r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h);
}

// A debug label's text with its style's weight and slant, as rich-text tags around it.
std::string StyledText(const ui::DebugLabel& label) {
  const bool bold = label.style.fontStyle == ui::FontStyle::Bold || label.style.fontStyle == ui::FontStyle::BoldAndItalic;
  const bool italic =
      label.style.fontStyle == ui::FontStyle::Italic || label.style.fontStyle == ui::FontStyle::BoldAndItalic;
  std::string text = label.text;
  // Italic goes on first, so a label with both styles nests as <b><i>text</i></b>. Draw lays this
  // out with richText on, so tags already in the label's text are parsed too.
  if (italic) text = "<i>" + text + "</i>";
  if (bold) text = "<b>" + text + "</b>";
  return text;
}

}  // namespace

UiPass::UiPass() = default;

// The GL context must still be current here. Entries with id 0 are textures that failed to load
// and own nothing.
UiPass::~UiPass() {
  for (auto& [path, t] : textures_) {
    if (t.id != 0) glDeleteTextures(1, &t.id);
  }
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

// Needs a current GL context. If the program fails to build, this returns before any buffer, atlas
// or texture exists; the ids stay 0, which the destructor skips.
Status UiPass::Build(const std::filesystem::path& contentRoot) {
  contentRoot_ = contentRoot;
  if (Status s = program_.Build("ui", kUiVertex, kUiFragment); !s.ok()) return s;
  screenLoc_ = program_.Uniform("uScreen");
  modeLoc_ = program_.Uniform("uMode");
  textureLoc_ = program_.Uniform("uTexture");
  radiusLoc_ = program_.Uniform("uRadius");
  borderLoc_ = program_.Uniform("uBorder");
  fillLoc_ = program_.Uniform("uFill");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The offsets below mirror Vertex: position at float 0, UV at 2, colour at 4, extras at 8. A
  // field added or moved there needs the same change here and in the vertex shader. Each pointer
  // call also records the buffer bound at that moment, so vbo_ has to be bound first.
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8 * sizeof(float)));
  glBindVertexArray(0);
  atlas_ = std::make_unique<GlyphAtlas>();
  // A white texel for untextured quads.
  Texture white;
  glGenTextures(1, &white.id);
  glBindTexture(GL_TEXTURE_2D, white.id);
  const std::uint8_t texel[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  white.width = white.height = 1;
  // Kept in the texture map so the destructor frees it with the sprites; DrawRounded binds it.
  textures_[""] = white;
  return Status::Ok();
}

// Returns the cached texture or loads it from a PNG under the content root, and null if it can't
// be read. The pointer stays valid as more textures are added, because std::map doesn't move its
// elements.
const UiPass::Texture* UiPass::TextureFor(const std::string& contentPath) {
  auto it = textures_.find(contentPath);
  if (it != textures_.end()) return it->second.id != 0 ? &it->second : nullptr;
  // The entry is created before the file is read, so a failure leaves id 0 in the cache: later
  // calls return null at once, without reading the file or logging again.
  Texture& t = textures_[contentPath];
  Result<Image> picture = ReadPng(contentRoot_ / contentPath);
  if (!picture) {
    LogWarning("UI: the texture '" + contentPath + "' cannot be drawn: " + picture.message());
    return nullptr;
  }
  const Image& image = picture.value();
  // Rows bottom first, as sprite rects count them.
  std::vector<std::uint8_t> flipped(image.rgba.size());
  const size_t stride = static_cast<size_t>(image.width) * 4u;
  for (int y = 0; y < image.height; ++y) {
    // In a picture 3 rows high, output row 0 takes source row 2. OpenGL puts the first uploaded
    // row at v = 0, so v then grows upwards like the sprite rects.
    std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(image.height - 1 - y) * stride), stride,
                flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
  }
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // The minifying filter below reads mipmaps, so the texture would be incomplete without this
  // call. Clamping to the edge keeps filtering from blending in the opposite side.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  t.width = image.width;
  t.height = image.height;
  return &t;
}

// Appends two triangles for a rectangle without drawing them. The extras hold each corner's offset
// from the centre and the half size: a quad from (10, 20) to (110, 60) has centre (60, 40), so its
// first corner carries (-50, -20, 50, 20). Interpolated, the offset gives each fragment its place
// for the rounded and radial modes.
void UiPass::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c) {
  const float cx = (x0 + x1) * 0.5f;
  const float cy = (y0 + y1) * 0.5f;
  const float hx = std::fabs(x1 - x0) * 0.5f;
  const float hy = std::fabs(y1 - y0) * 0.5f;
  const Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a, x0 - cx, y0 - cy, hx, hy};
  const Vertex b{x1, y0, u1, v0, c.r, c.g, c.b, c.a, x1 - cx, y0 - cy, hx, hy};
  const Vertex d{x1, y1, u1, v1, c.r, c.g, c.b, c.a, x1 - cx, y1 - cy, hx, hy};
  const Vertex e{x0, y1, u0, v1, c.r, c.g, c.b, c.a, x0 - cx, y1 - cy, hx, hy};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// Draws all pending vertices with one mode and one texture, so callers flush before either
// changes. Expects Draw to have made the program current and bound vao_. With nothing pending it
// returns without counting a draw call.
void UiPass::Flush(Mode mode, GLuint texture, int& drawCalls) {
  if (vertices_.empty()) return;
  glUniform1i(modeLoc_, mode);
  glUniform1f(radiusLoc_, radius_);
  glUniform1f(borderLoc_, border_);
  glUniform4fv(fillLoc_, 1, fill_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The array buffer binding isn't part of the vertex array's state, so binding vao_ alone
  // wouldn't direct the upload to vbo_.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls;
  // Without this the next element would draw these triangles again in its own mode. The vector
  // keeps its capacity for reuse.
  vertices_.clear();
}

// Works out the screen rect and UVs, appends quads according to the image type, then flushes once.
// An image with no sprite, or whose texture can't be loaded, draws nothing.
void UiPass::DrawImage(const ui::Image& image, int& drawCalls) {
  const ui::Sprite* sprite = image.sprite();
  const Texture* texture = sprite != nullptr ? TextureFor(sprite->texture()) : nullptr;
  if (texture == nullptr) return;
  Rect r = image.screenRect();
  const Rect uv = SpriteUv(*sprite, texture->width, texture->height);
  const Color c = image.drawColor();
  const float scale = image.rectTransform().canvasScale();
  // Fits the sprite's shape inside the rect and centres it, before any slicing or filling. A
  // square sprite in a 200 x 100 rect has aspect 1 against 2, so it becomes 100 wide and moves
  // right by 50.
  if (image.preserveAspect() && sprite->size().x > 0 && sprite->size().y > 0) {
    const float aspect = sprite->size().x / sprite->size().y;
    if (r.width / std::max(r.height, 1e-3f) > aspect) {
      const float w = r.height * aspect;
      r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
    } else {
      const float h = r.width / aspect;
      r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
    }
  }
  Mode mode = kSprite;
  switch (image.type()) {
    case ui::ImageType::Sliced:
    case ui::ImageType::Tiled: {
      // Nine parts: the corners keep their size (sprite pixels are canvas units), edges and
      // the middle stretch.
      const Vector4 b = sprite->border();  // left, bottom, right, top in sprite pixels
      const float tw = static_cast<float>(texture->width);
      const float th = static_cast<float>(texture->height);
      float l = b.x * scale, bo = b.y * scale, rt = b.z * scale, tp = b.w * scale;
      // Opposite borders that don't fit are shrunk by the same factor: 30 + 30 in a width of 40
      // gives 2/3, so each becomes 20 and no middle is left. Each axis shrinks on its own.
      const float shrinkX = (l + rt) > r.width ? r.width / (l + rt) : 1.0f;
      const float shrinkY = (bo + tp) > r.height ? r.height / (bo + tp) : 1.0f;
      l *= shrinkX;
      rt *= shrinkX;
      bo *= shrinkY;
      tp *= shrinkY;
      const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
      const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - tp, r.yMax()};
      // UV cuts use the sprite's unscaled border, not the shrunk one, so a squeezed corner still
      // shows its whole artwork.
      const float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
      const float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
      for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
          // A zero border or a used-up middle gives an empty part, which adds no quad.
          if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
          Quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], c);
        }
      }
      break;
    }
    case ui::ImageType::Filled: {
      const float amount = image.fillAmount();
      if (amount <= 0.0f) return;
      // Straight fills crop the quad and its UVs by the same share, so the picture is uncovered
      // rather than squeezed. At 0.25 from the left, a 200 pixel wide image draws its first 50
      // pixels with the first quarter of its UV width.
      if (image.fillMethod() == ui::FillMethod::Horizontal) {
        const bool fromRight = image.fillOrigin() == 1;
        const float w = r.width * amount;
        const float du = uv.width * amount;
        if (fromRight) {
          Quad(r.xMax() - w, r.yMin(), r.xMax(), r.yMax(), uv.xMax() - du, uv.yMin(), uv.xMax(), uv.yMax(), c);
        } else {
          Quad(r.xMin(), r.yMin(), r.xMin() + w, r.yMax(), uv.xMin(), uv.yMin(), uv.xMin() + du, uv.yMax(), c);
        }
      } else if (image.fillMethod() == ui::FillMethod::Vertical) {
        const bool fromTop = image.fillOrigin() == 1;
        const float h = r.height * amount;
        const float dv = uv.height * amount;
        if (fromTop) {
          Quad(r.xMin(), r.yMax() - h, r.xMax(), r.yMax(), uv.xMin(), uv.yMax() - dv, uv.xMax(), uv.yMax(), c);
        } else {
          Quad(r.xMin(), r.yMin(), r.xMax(), r.yMin() + h, uv.xMin(), uv.yMin(), uv.xMax(), uv.yMin() + dv, c);
        }
      } else {
        // Radial: the fragment shader keeps the angles the amount covers, from the origin's
        // edge (0 bottom, 1 right, 2 top, 3 left) around the centre.
        constexpr float kOrigins[4] = {-Mathf::PI * 0.5f, 0.0f, Mathf::PI * 0.5f, Mathf::PI};
        // The share of a full turn that a complete fill spans; an amount of 0.5 with Radial90
        // gives 0.125 of a turn, or 45 degrees.
        const float range = image.fillMethod() == ui::FillMethod::Radial90    ? 0.25f
                            : image.fillMethod() == ui::FillMethod::Radial180 ? 0.5f
                                                                               : 1.0f;
        // Clamping keeps an out-of-range origin from reading past the table. fill_ has to be set
        // before the Flush below uploads it; its values can stay afterwards because only the
        // radial mode reads them.
        fill_[0] = kOrigins[std::clamp(image.fillOrigin(), 0, 3)];
        fill_[1] = amount * range;
        fill_[2] = image.fillClockwise() ? 1.0f : -1.0f;
        Quad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), c);
        mode = kRadial;
      }
      break;
    }
    case ui::ImageType::Simple:
      Quad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), c);
      break;
  }
  Flush(mode, texture->id, drawCalls);
}

// Draws a single quad whose corners are cut by the fragment shader. Radius and border are scaled
// from canvas units to pixels, since the shader measures distance in pixels, and must be set
// before Flush. A border of 0 gives a filled shape, a positive one only the outline.
void UiPass::DrawRounded(const ui::RoundedImage& image, int& drawCalls) {
  const Rect r = image.screenRect();
  const float scale = image.rectTransform().canvasScale();
  radius_ = image.effectiveRadius() * scale;
  border_ = image.borderWidth() * scale;
  Quad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), 0, 0, 1, 1, image.drawColor());
  Flush(kRounded, textures_[""].id, drawCalls);
  radius_ = border_ = 0.0f;
}

// Turns a laid-out text into glyph quads and draws them in one call, as they all sample the atlas
// texture. toScreen places only each glyph's origin; the glyph's size comes from unitsToPixels, so
// the quads stay aligned with the screen axes.
void UiPass::DrawText(const text::TextLayout& layout, float unitsToPixels, const std::function<Vector2(Vector2)>& toScreen,
                      Color tint, int& drawCalls) {
  for (const text::LaidGlyph& g : layout.glyphs) {
    if (g.font == nullptr || g.glyphIndex == 0) continue;
    const text::FontFace* face = g.font->face();
    if (face == nullptr) continue;
    const AtlasGlyph& a = atlas_->Glyph(face->file(), g.glyphIndex);
    if (a.empty) continue;
    // Atlas measurements are in pixels at kBaseSize, so a glyph of that size at one pixel per unit
    // has k = 1.
    const float k = g.size * unitsToPixels / static_cast<float>(GlyphAtlas::kBaseSize);
    const Vector2 pen = toScreen(g.origin);
    const float x0 = pen.x + a.left * k;
    const float x1 = x0 + a.width * k;
    // `top` is measured upwards from the pen, so y1 is the upper edge. It pairs with v0 and the
    // lower edge with v1.
    const float y1 = pen.y + a.top * k;
    const float y0 = y1 - a.height * k;
    const Color c{g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, g.color.a * tint.a};
    // Slanted for a run drawn italic without an italic face, thickened for bold.
    const float slant = g.italic ? (y1 - y0) * 0.2f : 0.0f;
    // Moves the shader's edge threshold from 0.5 to 0.42, so a little of the field outside the
    // outline also counts as ink. The slant above shifts only the upper corners: a glyph 30 pixels
    // tall leans by 6.
    const float bold = g.bold ? 0.08f : 0.0f;
    const float hx = 0, hy = 0;
    vertices_.push_back({x0, y0, a.u0, a.v1, c.r, c.g, c.b, c.a, bold, 0, hx, hy});
    vertices_.push_back({x1, y0, a.u1, a.v1, c.r, c.g, c.b, c.a, bold, 0, hx, hy});
    vertices_.push_back({x1 + slant, y1, a.u1, a.v0, c.r, c.g, c.b, c.a, bold, 0, hx, hy});
    vertices_.push_back({x0, y0, a.u0, a.v1, c.r, c.g, c.b, c.a, bold, 0, hx, hy});
    vertices_.push_back({x1 + slant, y1, a.u1, a.v0, c.r, c.g, c.b, c.a, bold, 0, hx, hy});
    vertices_.push_back({x0 + slant, y1, a.u0, a.v0, c.r, c.g, c.b, c.a, bold, 0, hx, hy});
  }
  if (vertices_.empty()) return;
  const GLuint texture = atlas_->texture();
  Flush(kText, texture, drawCalls);
}

// Sets the GL state, draws the groups and then the debug labels on top. On the way out it turns
// blending off and unbinds the vertex array, but depth testing and face culling stay disabled, so
// later passes must enable what they need. Without a UI service it draws nothing and returns 0.
int UiPass::Draw(Runtime& runtime, int width, int height, int& drawCalls) {
  ui::UiService* ui = runtime.FindService<ui::UiService>();
  width_ = width;
  height_ = height;
  // Has to come before the uniform calls, which write to the program in use.
  program_.Use();
  glUniform2f(screenLoc_, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(textureLoc_, 0);
  glBindVertexArray(vao_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's alpha isn't lowered: half-transparent UI over
  // an opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  int drawn = 0;
  if (ui != nullptr) {
    for (const ui::DrawGroup& group : ui->drawGroups()) {
      for (const ui::Graphic* graphic : group.graphics) {
        if (graphic == nullptr || !graphic->isActiveAndEnabled() || !graphic->shouldDraw()) continue;
        if (graphic->isClipped()) {
          const Rect clip = graphic->clipRect();
          // Skips a fully clipped graphic before the scissor test is enabled, because `continue`
          // bypasses the glDisable at the end of the loop body.
          if (clip.width <= 0.0f || clip.height <= 0.0f) continue;
          glEnable(GL_SCISSOR_TEST);
          glScissor(static_cast<GLint>(std::floor(clip.x)), static_cast<GLint>(std::floor(clip.y)),
                    static_cast<GLsizei>(std::ceil(clip.width)), static_cast<GLsizei>(std::ceil(clip.height)));
        }
        // The first matching cast wins, so a RoundedImage is tested before Image and goes to
        // DrawRounded even if it also counts as an Image.
        if (const auto* label = dynamic_cast<const ui::Label*>(graphic)) {
          const float scale = label->rectTransform().canvasScale();
          DrawText(label->textLayout(), scale, [label](Vector2 p) { return label->ScreenPoint(p); }, label->tint(), drawCalls);
          // The label's own colour is in each glyph's colour (rich text may change it).
        } else if (const auto* rounded = dynamic_cast<const ui::RoundedImage*>(graphic)) {
          DrawRounded(*rounded, drawCalls);
        } else if (const auto* image = dynamic_cast<const ui::Image*>(graphic)) {
          DrawImage(*image, drawCalls);
        }
        // Clipping is set per graphic; left on, it would cut the following unclipped graphics and
        // the debug labels.
        glDisable(GL_SCISSOR_TEST);
        ++drawn;
      }
    }
    // The debug labels: screen pixels from the top-left corner.
    for (const ui::DebugLabel& label : ui->debugLabels()) {
      text::TextSettings settings;
      // A style without a positive font size falls back to 16.
      settings.fontSize = label.style.fontSize > 0 ? static_cast<float>(label.style.fontSize) : 16.0f;
      settings.color = label.style.textColor;
      settings.alignment = label.style.alignment;
      settings.wordWrap = false;
      settings.richText = true;
      const text::TextLayout layout =
          text::LayoutText(StyledText(label), settings, text::kNoWrap, {label.rect.width, label.rect.height});
      // Flips the label's downward y to the upward y of the shader: with height 1080 and rect.y =
      // 100, top is 980, and a glyph origin 20 down in the layout lands at y = 960.
      const float top = static_cast<float>(height) - label.rect.y;
      const float left = label.rect.x;
      DrawText(layout, 1.0f, [left, top](Vector2 p) { return Vector2(left + p.x, top - p.y); }, Color::white(), drawCalls);
      ++drawn;
    }
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return drawn;
}

}  // namespace engine::graphics
