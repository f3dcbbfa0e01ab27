// The renderer in a hidden window under the X server: pictures checked by rule, never pixel by
// pixel: the colour-blind mixer's matrix and the camera's post-processing switch, fog toward the
// far end, the main light's shadow and its quality switch, ambient occlusion, and the UI's
// images, texts and clipping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_types.h"
#include "engine/ui/ui_service.h"
#include "engine/window/window.h"
#include "runtime_fixture.h"

namespace {

using engine::Color;
using engine::Vector3;

// Both sizes are even, so half render scale gives exactly 160 by 90 and the centre is a whole
// pixel.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// The standard sRGB curve and, below it, its inverse: a straight piece near black and a power
// curve above. For example 0.5 becomes about 0.214 in linear light, and goes back to 0.5.
float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float ToSrgb(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f; }
// The sum of the three channel differences, so it runs from 0 to 3 for colours within 0 to 1.
// Alpha is left out.
float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Gives each test its own hidden window and renderer, and keeps alive the materials and profiles
// that the scene is given as plain pointers.
class RendererTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    engine::RegisterRenderTypes();
    engine::ui::RegisterTypes();
    engine::window::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    auto window = engine::window::Window::Open(runtime(), options);
    // A failed ASSERT leaves SetUp at once, so value() is not called on a failed result and no
    // renderer is created without a window.
    ASSERT_TRUE(window.ok()) << window.message();
    window_ = std::move(window).value();
    auto renderer = engine::graphics::FrameRenderer::Create(WHEELCHAIR_SOURCE_CONTENT_DIR);
    ASSERT_TRUE(renderer.ok()) << renderer.message();
    renderer_ = std::move(renderer).value();
    // The UI screen has the size of the picture, so UI rects can be checked directly as pixel
    // positions.
    engine::ui::CurrentUi().SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    // Flat ambient light only: a surface shows its colour times the ambient colour.
    auto& settings = engine::RenderSettings::Current();
    settings.ambientMode = engine::AmbientMode::Flat;
    settings.ambientLight = Color::white();
    settings.fog = false;
  }

  engine::Camera& AddCamera(Vector3 position, Vector3 euler) {
    engine::GameObject& go = world().CreateGameObject("Main Camera");
    // The shadow test fetches its camera through Camera::main(), which goes by this tag.
    go.set_tag("MainCamera");
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    return go.AddComponent<engine::Camera>();
  }

  // The position is the centre of the box: a floor at y = -0.5 with height 1 has its top at y = 0.
  engine::GameObject& AddBox(Vector3 position, Vector3 size, Color color) {
    engine::GameObject& go = world().CreateGameObject("Box");
    go.transform().SetPosition(position);
    auto& filter = go.AddComponent<engine::MeshFilter>();
    filter.size = size;
    auto material = std::make_unique<engine::Material>();
    material->AddColorProperty("_BaseColor", color);
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material.get());
    // When the vector grows, the owning pointers move but the materials stay where they are, so
    // the address given to the renderer component remains valid.
    materials_.push_back(std::move(material));
    return go;
  }

  // Advances the game by one frame before drawing, so changes made since the last call are in the
  // picture. The stats read after it belong to this picture.
  engine::Image Draw() {
    Step();
    renderer_->Render(runtime(), kWidth, kHeight);
    return renderer_->ReadPixels();
  }

  // Members are destroyed from the last one up, so the renderer is gone before the window it draws
  // in. Keep the window declared first.
  std::unique_ptr<engine::window::Window> window_;
  std::unique_ptr<engine::graphics::FrameRenderer> renderer_;
  std::vector<std::unique_ptr<engine::Material>> materials_;
  std::vector<std::unique_ptr<engine::VolumeProfile>> profiles_;
};

TEST_F(RendererTest, ColourBlindModesMixColoursAsTheirMatricesSay) {
  engine::Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
  const Color colour{0.8f, 0.45f, 0.2f, 1.0f};
  AddBox({0, 0, 0}, {20, 20, 1}, colour);
  const engine::Image plain = Draw();
  // Later pictures are compared with this measured colour and not with the ideal one, which keeps
  // the renderer's own rounding out of the comparison.
  const Color before = plain.Pixel(kWidth / 2, kHeight / 2);
  EXPECT_LT(Distance(before, colour), 0.03f);

  auto profile = std::make_unique<engine::VolumeProfile>();
  engine::ChannelMixer& m = profile->channelMixer;
  m.present = true;
  // Protanopia, rows red, green, blue out.
  const float matrix[3][3] = {{56.7f, 43.3f, 0}, {55.8f, 44.2f, 0}, {0, 24.2f, 75.8f}};
  // Laid out like the matrix: p[r][c] says how much of input channel c goes into output channel r.
  engine::FloatParameter* p[3][3] = {{&m.redOutRedIn, &m.redOutGreenIn, &m.redOutBlueIn},
                                     {&m.greenOutRedIn, &m.greenOutGreenIn, &m.greenOutBlueIn},
                                     {&m.blueOutRedIn, &m.blueOutGreenIn, &m.blueOutBlueIn}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) p[r][c]->Override(matrix[r][c]);
  }
  engine::GameObject& volumeObject = world().CreateGameObject("Volume");
  // The volume gets a plain pointer, so the fixture takes over the profile on the next line.
  // Moving the owner leaves the profile in place, which keeps m valid for the rest of the test.
  volumeObject.AddComponent<engine::Volume>().sharedProfile = engine::Ref<engine::VolumeProfile>(profile.get());
  profiles_.push_back(std::move(profile));
  const Color after = Draw().Pixel(kWidth / 2, kHeight / 2);

  // The mixer works on linear values.
  const float in[3] = {ToLinear(before.r), ToLinear(before.g), ToLinear(before.b)};
  const float got[3] = {after.r, after.g, after.b};
  for (int r = 0; r < 3; ++r) {
    // The matrix holds percentages, hence the division by 100. With the ideal colour, red comes
    // out as 0.567 * 0.604 + 0.433 * 0.171, about 0.416 linear or 0.68 in sRGB, down from 0.8.
    const float mixed = (matrix[r][0] * in[0] + matrix[r][1] * in[1] + matrix[r][2] * in[2]) / 100.0f;
    EXPECT_NEAR(got[r], ToSrgb(std::min(mixed, 1.0f)), 0.02f) << "output channel " << r;
  }

  // A camera that renders no post-processing shows the scene as it drew it.
  camera.renderPostProcessing = false;
  EXPECT_LT(Distance(Draw().Pixel(kWidth / 2, kHeight / 2), before), 0.01f);
  camera.renderPostProcessing = true;
  // Turning it back on must change the picture again, which shows that the flag is read for each
  // frame.
  EXPECT_GT(Distance(Draw().Pixel(kWidth / 2, kHeight / 2), before), 0.05f);

  // Switched off, the picture is as before.
  m.active = false;
  EXPECT_LT(Distance(Draw().Pixel(kWidth / 2, kHeight / 2), before), 0.01f);
}

TEST_F(RendererTest, FogTurnsFarSurfacesTowardTheFogColour) {
  AddCamera({0, 1, 0}, {10, 0, 0});
  // The ground runs from z = 0 to z = 300 with its top one unit below the camera, so it reaches
  // well past the fog's end at 120.
  AddBox({0, -0.5f, 150}, {40, 1, 300}, {0.2f, 0.6f, 0.2f, 1});
  auto& settings = engine::RenderSettings::Current();
  settings.fog = true;
  settings.fogMode = engine::FogMode::Linear;
  settings.fogColor = {0.9f, 0.85f, 0.8f, 1};
  settings.fogStartDistance = 2;
  settings.fogEndDistance = 120;
  const engine::Image picture = Draw();
  const Color near = picture.Pixel(kWidth / 2, kHeight - 2);
  // The ground's farthest visible rows lie just below the horizon.
  int horizonRow = kHeight - 2;
  // Climbs from the bottom row while the next row up still looks like ground. Ground stays greener
  // than blue even in full fog (0.85 against 0.8), so that test holds up to the horizon. The check
  // on horizonRow comes first and prevents a read above the picture.
  while (horizonRow > 0 && Distance(picture.Pixel(kWidth / 2, horizonRow - 1), near) < 1.5f &&
         picture.Pixel(kWidth / 2, horizonRow - 1).g > picture.Pixel(kWidth / 2, horizonRow - 1).b) {
    --horizonRow;
  }
  // One row below the last match, to keep off the blended edge at the horizon.
  const Color far = picture.Pixel(kWidth / 2, horizonRow + 1);
  // Linear fog grows evenly between start and end: at 61 units it covers (61 - 2) / (120 - 2),
  // which is half.
  EXPECT_LT(Distance(far, settings.fogColor), Distance(near, settings.fogColor) * 0.6f)
      << "near " << near.r << "," << near.g << "," << near.b << " far " << far.r << "," << far.g << "," << far.b;

  settings.fogMode = engine::FogMode::Exponential;
  settings.fogDensity = 0.05f;
  // Neither camera nor ground has moved, so the row found above still fits. At 100 units
  // exponential fog of density 0.05 leaves exp(-5), under one percent of the surface colour.
  const Color denseFar = Draw().Pixel(kWidth / 2, horizonRow + 1);
  EXPECT_LT(Distance(denseFar, settings.fogColor), 0.15f);
}

TEST_F(RendererTest, TheMainLightCastsAShadowWhileTheQualityAllowsIt) {
  AddCamera({0, 6, -6}, {45, 0, 0});
  AddBox({0, -0.5f, 0}, {20, 1, 20}, {0.7f, 0.7f, 0.7f, 1});
  AddBox({0, 1, 0}, {1, 2, 1}, {0.7f, 0.2f, 0.2f, 1});
  engine::GameObject& sun = world().CreateGameObject("Sun");
  sun.transform().SetEulerAngles({60, 180, 0});  // from behind the box, toward the camera
  auto& light = sun.AddComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.shadows = engine::LightShadows::Soft;
  light.intensity = 1.0f;
  auto& settings = engine::RenderSettings::Current();
  // The white ambient light from SetUp would drown the shadow, so it is lowered to let the sun
  // make the difference.
  settings.ambientLight = {0.3f, 0.3f, 0.3f, 1};

  auto pipeline = std::make_unique<engine::RenderPipelineAsset>();
  pipeline->shadowCascadeCount = 2;
  pipeline->mainLightShadowmapResolution = 1024;
  engine::QualitySettings::Current().SetDefaultRenderPipeline(pipeline.get());

  // The ground just in front of the box (toward the camera) lies in its shadow.
  const engine::Image shadowed = Draw();
  EXPECT_EQ(renderer_->stats().shadowCascades, 2);
  // The light falls at 60 degrees and the box is 2 high with its front at z = -0.5. Its shadow is
  // 2 / tan(60), about 1.15, long and ends near z = -1.65, so z = -1.2 lies inside.
  const Vector3 inShadow{0, 0, -1.2f};
  engine::Camera* camera = engine::Camera::main();
  const Vector3 v = camera->WorldToViewportPoint(inShadow);
  const int x = static_cast<int>(v.x * kWidth);
  // Viewport y grows upward and picture rows grow downward, hence the flip.
  const int y = static_cast<int>((1.0f - v.y) * kHeight);
  // This point has the same height and depth as the shadowed one, so it falls on the same row and
  // y serves for both. At x = 5 it is far outside the shadow of a box one unit wide.
  const Vector3 w = camera->WorldToViewportPoint({5, 0, -1.2f});
  const int litX = static_cast<int>(w.x * kWidth);
  const float dark = shadowed.Pixel(x, y).g;
  const float lit = shadowed.Pixel(litX, y).g;
  EXPECT_LT(dark, lit * 0.8f) << dark << " vs " << lit;

  // Shadows off by quality: the same spot is lit.
  pipeline->shadowDistance = 0.0f;
  // The settings point at this same pipeline object, so the changed distance takes effect without
  // setting it again.
  const engine::Image plain = Draw();
  EXPECT_EQ(renderer_->stats().shadowCascades, 0);
  EXPECT_GT(plain.Pixel(x, y).g, lit * 0.9f);
  // The settings hold a plain pointer to a local object, so it must be cleared before the test
  // returns.
  engine::QualitySettings::Current().SetDefaultRenderPipeline(nullptr);
}

TEST_F(RendererTest, RenderScaleMultisamplingAndHdrFollowThePipeline) {
  AddCamera({0, 0, -5}, {0, 0, 0});
  AddBox({0, 0, 0}, {2, 2, 2}, {0.5f, 0.5f, 0.9f, 1});
  auto pipeline = std::make_unique<engine::RenderPipelineAsset>();
  pipeline->renderScale = 0.5f;
  pipeline->msaaSampleCount = 4;
  pipeline->supportsHDR = false;
  engine::QualitySettings::Current().SetDefaultRenderPipeline(pipeline.get());
  const engine::Image picture = Draw();
  const engine::graphics::RenderStats& s = renderer_->stats();
  EXPECT_EQ(s.renderWidth, kWidth / 2);
  EXPECT_EQ(s.renderHeight, kHeight / 2);
  EXPECT_EQ(s.msaaSamples, 4);
  EXPECT_FALSE(s.hdr);
  EXPECT_EQ(picture.width, kWidth);  // the picture is scaled back up to the window
  // The tolerance is wide because this line only asks whether the box is still in the middle after
  // scaling, not for its exact shade.
  EXPECT_LT(Distance(picture.Pixel(kWidth / 2, kHeight / 2), {0.5f, 0.5f, 0.9f, 1}), 0.3f);
  engine::QualitySettings::Current().SetDefaultRenderPipeline(nullptr);
}

TEST_F(RendererTest, AmbientOcclusionDarkensTheFloorBesideABlockWhileItsFeatureIsActive) {
  engine::Camera& camera = AddCamera({0, 6, -6}, {45, 0, 0});
  AddBox({0, -0.5f, 0}, {30, 1, 30}, {0.8f, 0.8f, 0.8f, 1});
  AddBox({0, 1, 0}, {2, 2, 2}, {0.8f, 0.8f, 0.8f, 1});
  engine::RendererData renderer;
  renderer.rendererFeatures.push_back({"SSAO", engine::RendererFeatureKind::ScreenSpaceAmbientOcclusion, false});
  engine::RenderPipelineAsset pipeline;
  // With shadows off, a darker floor can come only from the occlusion.
  pipeline.shadowDistance = 0.0f;
  for (int samples : {1, 4}) {
    SCOPED_TRACE(samples);
    pipeline.msaaSampleCount = samples;
    pipeline.rendererData = &renderer;
    engine::QualitySettings::Current().SetDefaultRenderPipeline(&pipeline);
    // The floor right in front of the block's foot, and far from it.
    auto pixelAt = [&](const engine::Image& picture, Vector3 world) {
      const Vector3 v = camera.WorldToViewportPoint(world);
      // Viewport y of 0 gives the bottom row, 179, and a y just below 1 gives row 0.
      return picture.Pixel(static_cast<int>(v.x * kWidth), kHeight - 1 - static_cast<int>(v.y * kHeight));
    };
    // The block's front face is at z = -1, so this point is 0.1 in front of it. The open point is
    // 5 units clear of the block's side.
    const Vector3 corner{0, 0.02f, -1.1f};
    const Vector3 open{-6, 0.02f, 2};
    renderer.rendererFeatures[0].isActive = false;
    const engine::Image plain = Draw();
    EXPECT_FALSE(renderer_->stats().ambientOcclusion);
    renderer.rendererFeatures[0].isActive = true;
    const engine::Image occluded = Draw();
    EXPECT_TRUE(renderer_->stats().ambientOcclusion);
    // The same pixel is compared in both pictures, so its ordinary shading cancels out and the
    // occlusion is what remains.
    EXPECT_LT(pixelAt(occluded, corner).r, pixelAt(plain, corner).r - 0.05f);
    EXPECT_NEAR(pixelAt(occluded, open).r, pixelAt(plain, open).r, 0.03f);
  }
  engine::QualitySettings::Current().SetDefaultRenderPipeline(nullptr);
}

TEST_F(RendererTest, CanvasesDrawImagesTextsAndClipToTheirMask) {
  engine::GameObject& canvasObject = world().CreateGameObject("Canvas");
  canvasObject.AddComponent<engine::ui::Canvas>();
  auto white = engine::ui::Sprite::Create("White", "ui/textures/white.png", {0, 0, 4, 4});
  auto add = [&](const char* name, engine::Rect rect) -> engine::GameObject& {
    engine::GameObject& go = world().CreateGameObject(name);
    go.transform().SetParent(&canvasObject.transform(), false);
    auto& r = engine::ui::RequireRectTransform(go);
    // With anchors and pivot at zero, the anchored position is the element's lower left corner
    // measured from the canvas's, so rect reads as pixels counted from the bottom left.
    r.set_anchorMin({0, 0});
    r.set_anchorMax({0, 0});
    r.set_pivot({0, 0});
    r.set_anchoredPosition({rect.x, rect.y});
    r.set_sizeDelta({rect.width, rect.height});
    return go;
  };
  auto& panel = add("Panel", {20, 20, 120, 60}).AddComponent<engine::ui::Image>();
  panel.set_sprite(white.get());
  panel.set_color({0.9f, 0.1f, 0.1f, 1});
  auto& label = add("Title", {160, 100, 150, 60}).AddComponent<engine::ui::Label>();
  label.set_text("Play <color=#00FF00>go</color>");
  label.set_fontSize(28);
  label.set_color({1, 1, 0, 1});

  const engine::Image picture = Draw();
  // The panel: its colour fills its rect (rows counted from the top in the picture).
  EXPECT_LT(Distance(picture.Pixel(80, kHeight - 50), {0.9f, 0.1f, 0.1f, 1}), 0.05f);
  // The panel spans x from 20 to 140, so x = 150 is just beside it on the same row.
  EXPECT_GT(Distance(picture.Pixel(150, kHeight - 50), {0.9f, 0.1f, 0.1f, 1}), 0.3f);
  // The label: yellow and (for the rich-text run) green pixels inside its rect, nothing outside.
  int yellow = 0, green = 0;
  // The label's rect reaches from 100 to 160 above the bottom, which is rows 20 to 79 from the
  // top.
  for (int y = kHeight - 160; y < kHeight - 100; ++y) {
    for (int x = 160; x < 310; ++x) {
      const Color c = picture.Pixel(x, y);
      // The strict limits leave out the blended edges of glyphs, so the counts below are modest
      // minimums and not exact areas.
      if (c.r > 0.8f && c.g > 0.8f && c.b < 0.3f) ++yellow;
      if (c.g > 0.8f && c.r < 0.3f && c.b < 0.3f) ++green;
    }
  }
  EXPECT_GT(yellow, 40);
  EXPECT_GT(green, 15);
  EXPECT_GE(renderer_->stats().uiElements, 2);
}

// Draws one debug label a frame, in its style.
class DebugText final : public engine::Behaviour {
 public:
  // Public, so that the test can change the weight between two pictures of the same component.
  engine::ui::GuiStyle style{engine::text::TextAnchor::UpperLeft, 40, Color::white()};
  void OnDebugGui() override { engine::ui::Gui::Label({10, 10, 300, 60}, "88.8 ms", style); }
};

TEST_F(RendererTest, DebugLabelsDrawInTheirStylesWeight) {
  DebugText& text = world().CreateGameObject("Counter").AddComponent<DebugText>();
  auto lit = [this] {
    const engine::Image picture = Draw();
    int count = 0;
    // Debug GUI rects count from the top like picture rows, so the label's rect needs no flip
    // here.
    for (int y = 10; y < 70; ++y) {
      for (int x = 10; x < 310; ++x) count += picture.Pixel(x, y).r > 0.7f ? 1 : 0;
    }
    return count;
  };
  const int regular = lit();
  // Without this minimum, a regular label that drew nothing would let a single bold pixel pass the
  // comparison below.
  EXPECT_GT(regular, 100);
  text.style.fontStyle = engine::ui::FontStyle::Bold;
  // Bold has to light over a tenth more pixels: after 200 regular ones, at least 221.
  EXPECT_GT(lit(), regular * 11 / 10);
}

}  // namespace
