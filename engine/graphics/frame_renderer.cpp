/*
 * Draws one frame with OpenGL, from the gathered scene to the window's back buffer. Render reads
 * the quality settings, fills the shadow atlas, draws sky and objects into an offscreen target at
 * the render scale, resolves it, and then runs ambient occlusion, bloom and a final composite
 * before the UI goes on top. The passes hand pictures to each other through the shared
 * RenderTargets, so their order matters. Create must succeed before anything is drawn, and it
 * needs a current OpenGL context, as does ReadPixels, which copies the last frame back.
 */
#include "engine/graphics/frame_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_pipeline.h"
#include "gl_program.h"
#include "mesh_library.h"
#include "render_targets.h"
#include "scene_gather.h"
#include "shaders.h"
#include "ui_pass.h"

namespace engine::graphics {

namespace {

// Four is also what the 2x2 shadow atlas and the four-component cascadeEnds uniform can hold, so
// raising it means changing those too.
constexpr int kMaxCascades = 4;

void SetColor3(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }
void SetColor4(GLint location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }
void SetVec3(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

// What the pipeline asks for, with the limits the driver sets.
struct Quality {
  float renderScale = 1.0f;
  int samples = 1;
  bool hdr = true;
  float shadowDistance = 50.0f;
  int cascades = 1;
  int shadowResolution = 2048;
  bool ambientOcclusion = false;  // the renderer's ambient-occlusion feature is active
};

// Without a pipeline asset the defaults of Quality stand. The driver's limits are applied last, so
// they bind both the defaults and the asset's values.
Quality ReadQuality(int maxSamples, int maxTexture) {
  Quality q;
  if (const RenderPipelineAsset* p = Runtime::Get().Service<QualitySettings>().currentRenderPipeline()) {
    q.renderScale = std::isfinite(p->renderScale) ? std::clamp(p->renderScale, 0.1f, 2.0f) : 1.0f;
    // Rounds down to a supported step: a request for 6 gives 4, and 3 gives 2.
    q.samples = p->msaaSampleCount >= 8 ? 8 : p->msaaSampleCount >= 4 ? 4 : p->msaaSampleCount >= 2 ? 2 : 1;
    q.hdr = p->supportsHDR;
    q.shadowDistance = std::isfinite(p->shadowDistance) ? std::max(0.0f, p->shadowDistance) : 0.0f;
    q.cascades = std::clamp(p->shadowCascadeCount, 1, kMaxCascades);
    q.shadowResolution = p->mainLightShadowmapResolution;
    if (RendererData* renderer = p->rendererData.get()) {
      const RendererFeature* ao = renderer->FindFeature(RendererFeatureKind::ScreenSpaceAmbientOcclusion);
      q.ambientOcclusion = ao != nullptr && ao->isActive;
    }
  }
  q.samples = std::min(q.samples, std::max(1, maxSamples));
  // May come out as 0 or very small; Render then skips shadows, as it wants at least 64.
  q.shadowResolution = std::clamp(q.shadowResolution, 0, std::min(4096, maxTexture));
  return q;
}

// Where each cascade ends along the view, metres: a blend of even and logarithmic splits.
std::vector<float> CascadeEnds(int count, float nearPlane, float distance) {
  // Needs a count of at least 1 and a near plane above 0, which is divided by. With count 2, near
  // 1 and distance 100, the first end blends 10 (logarithmic) and 50.5 (even) into 0.75 * 10 +
  // 0.25 * 50.5 = 20.125, and the second is 100.
  std::vector<float> ends;
  for (int i = 1; i <= count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const float logarithmic = nearPlane * std::pow(distance / nearPlane, t);
    const float even = nearPlane + (distance - nearPlane) * t;
    ends.push_back(0.75f * logarithmic + 0.25f * even);
  }
  // Pins the last end to the exact distance, free of rounding from pow and the blend.
  ends.back() = distance;
  return ends;
}

}  // namespace

struct FrameRenderer::Impl {
  GlProgram lit, depth, sky, ambientOcclusion, aoBlur, bloomPrefilter, bloomDown, bloomUp, composite;
  // Uniform locations of the lit program, looked up once in Build because DrawScene sets several
  // of them for each object. The other programs look theirs up by name when they are used.
  struct {
    GLint model, normalMatrix, viewProjection, baseColor, water, waterShallow, waterDeep, cameraPosition, cameraForward;
    GLint lightCount, lightDirection, lightColor, ambientSky, ambientEquator, ambientGround;
    GLint fogMode, fogColor, fogParameters, shadowCascades, shadowMap, shadowMatrix, cascadeEnds, shadowDistance;
    GLint shadowTexel, shadowStrength, blobCount, blobToLocal;
  } u{};
  // Holds no attributes. The full-screen passes draw three vertices without any buffer, yet a core
  // profile still requires a vertex array to be bound.
  GLuint emptyVao = 0;
  MeshLibrary meshes;
  RenderTargets targets;
  UiPass ui;
  RenderStats stats;
  // Size of the last frame that was drawn, kept for ReadPixels; 0 until Render has completed once.
  int framebufferWidth = 0;
  int framebufferHeight = 0;
  GLint maxSamples = 1;
  GLint maxTexture = 4096;

  Status Build(const std::filesystem::path& contentRoot);
  void Render(Runtime& runtime, int width, int height);
  void DrawShadows(const SceneView& view, const Quality& q, const Mat4& viewMatrix, float aspect, Mat4* matrices,
                   std::vector<float>& ends, float& texel);
  void DrawScene(const SceneView& view, const Mat4& viewProjection, int cascades, const Mat4* shadowMatrices,
                 const std::vector<float>& ends, float shadowDistance, float shadowTexel);
  void DrawSky(const SceneView& view, const Mat4& viewProjection);
  // The occlusion of the resolved picture, blurred; the texture to multiply in.
  GLuint DrawAmbientOcclusion(const SceneView& view, float aspect);
  void PostProcess(int width, int height, bool effects, GLuint occlusion);
};

// Stops at the first program that fails and returns its status, leaving the later steps undone.
// The lit and sky shaders get the same fog prelude in front, so objects and sky share one set of
// fog code.
Status FrameRenderer::Impl::Build(const std::filesystem::path& contentRoot) {
  const std::string fogged = shaders::kFogPrelude;
  if (Status s = lit.Build("lit", shaders::kLitVertex, fogged + shaders::kLitFragment); !s.ok()) return s;
  if (Status s = depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment); !s.ok()) return s;
  if (Status s = sky.Build("sky", shaders::kFullscreenVertex, fogged + shaders::kSkyFragment); !s.ok()) return s;
  if (Status s = ambientOcclusion.Build("ambient occlusion", shaders::kFullscreenVertex, shaders::kAoFragment); !s.ok()) return s;
  if (Status s = aoBlur.Build("ambient occlusion blur", shaders::kFullscreenVertex, shaders::kAoBlurFragment); !s.ok()) return s;
  if (Status s = bloomPrefilter.Build("bloom prefilter", shaders::kFullscreenVertex, shaders::kBloomPrefilterFragment); !s.ok()) return s;
  if (Status s = bloomDown.Build("bloom down", shaders::kFullscreenVertex, shaders::kBloomDownFragment); !s.ok()) return s;
  if (Status s = bloomUp.Build("bloom up", shaders::kFullscreenVertex, shaders::kBloomUpFragment); !s.ok()) return s;
  if (Status s = composite.Build("composite", shaders::kFullscreenVertex, shaders::kCompositeFragment); !s.ok()) return s;
  if (Status s = ui.Build(contentRoot); !s.ok()) return s;
  u.model = lit.Uniform("uModel");
  u.normalMatrix = lit.Uniform("uNormalMatrix");
  u.viewProjection = lit.Uniform("uViewProjection");
  u.baseColor = lit.Uniform("uBaseColor");
  u.water = lit.Uniform("uWater");
  u.waterShallow = lit.Uniform("uWaterShallow");
  u.waterDeep = lit.Uniform("uWaterDeep");
  u.cameraPosition = lit.Uniform("uCameraPosition");
  u.cameraForward = lit.Uniform("uCameraForward");
  u.lightCount = lit.Uniform("uLightCount");
  u.lightDirection = lit.Uniform("uLightDirection");
  u.lightColor = lit.Uniform("uLightColor");
  u.ambientSky = lit.Uniform("uAmbientSky");
  u.ambientEquator = lit.Uniform("uAmbientEquator");
  u.ambientGround = lit.Uniform("uAmbientGround");
  u.fogMode = lit.Uniform("uFogMode");
  u.fogColor = lit.Uniform("uFogColor");
  u.fogParameters = lit.Uniform("uFogParameters");
  u.shadowCascades = lit.Uniform("uShadowCascades");
  u.shadowMap = lit.Uniform("uShadowMap");
  u.shadowMatrix = lit.Uniform("uShadowMatrix");
  u.cascadeEnds = lit.Uniform("uCascadeEnds");
  u.shadowDistance = lit.Uniform("uShadowDistance");
  u.shadowTexel = lit.Uniform("uShadowTexel");
  u.shadowStrength = lit.Uniform("uShadowStrength");
  u.blobCount = lit.Uniform("uBlobCount");
  u.blobToLocal = lit.Uniform("uBlobToLocal");
  glGenVertexArrays(1, &emptyVao);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  return Status::Ok();
}

// Fills one atlas tile per cascade with depth as seen from the first light, and hands back the
// matrices, split distances and first texel size that DrawScene needs. There must be at least one
// light, which Render checks before calling.
void FrameRenderer::Impl::DrawShadows(const SceneView& view, const Quality& q, const Mat4& viewMatrix, float aspect,
                                      Mat4* matrices, std::vector<float>& ends, float& texel) {
  const Vector3 lightDir = view.lights.front().direction;
  // One cascade takes the whole map; two or more share a 2x2 grid. At 2048 with three cascades
  // each tile is 1024 wide and the fourth stays cleared.
  const int tiles = q.cascades > 1 ? 2 : 1;
  const int tileSize = q.shadowResolution / tiles;
  targets.EnsureShadowMap(q.shadowResolution);
  glBindFramebuffer(GL_FRAMEBUFFER, targets.shadowFbo);
  glViewport(0, 0, q.shadowResolution, q.shadowResolution);
  // Clears all tiles at once, since glClear is not limited by the viewport. It must come before
  // the loop, or each cascade would wipe the ones before it.
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more so on steep slopes, so that lit surfaces do
  // not shadow themselves in stripes.
  glPolygonOffset(1.5f, 2.0f);
  depth.Use();
  const GLint modelLoc = depth.Uniform("uModel");
  const GLint lightLoc = depth.Uniform("uLightViewProjection");
  const Mat4 inverseView = viewMatrix.Inverse();
  // The field of view is the vertical angle in degrees; the horizontal half-extent follows from
  // the aspect ratio.
  const float tanY = std::tan(view.fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float tanX = tanY * aspect;
  ends = CascadeEnds(q.cascades, view.nearPlane, q.shadowDistance);
  // With a light pointing almost straight up or down, the up vector would be nearly parallel to it
  // and give no usable rotation, so forward takes its place.
  const Quaternion lightRotation = Quaternion::LookRotation(lightDir, std::fabs(lightDir.y) > 0.99f ? Vector3::forward() : Vector3::up());
  float start = view.nearPlane;
  for (int c = 0; c < q.cascades; ++c) {
    const float end = ends[static_cast<size_t>(c)];
    // The slice's bounding sphere: stable under camera rotation, so shadows do not swim.
    Vector3 centre;
    Vector3 corners[8];
    int k = 0;
    for (float d : {start, end}) {
      for (int sy = -1; sy <= 1; sy += 2) {
        for (int sx = -1; sx <= 1; sx += 2) {
          // Eye space looks down negative Z, hence -d. At distance d the view reaches tanX * d
          // sideways and tanY * d up and down.
          corners[k] = inverseView.MultiplyPoint({static_cast<float>(sx) * tanX * d, static_cast<float>(sy) * tanY * d, -d});
          centre = centre + corners[k];
          ++k;
        }
      }
    }
    centre = centre * (1.0f / 8.0f);
    float radius = 0.0f;
    for (const Vector3& p : corners) radius = std::max(radius, (p - centre).magnitude());
    // Rounds up to a quarter unit, so 10.1 becomes 10.25. Tiny float differences between frames
    // then do not alter the texel size, on which the snapping below depends.
    radius = std::ceil(radius * 4.0f) / 4.0f;
    const float unitsPerTexel = 2.0f * radius / static_cast<float>(tileSize);
    // Snap the centre to whole texels in the light's frame.
    Vector3 local = Quaternion::Inverse(lightRotation) * centre;
    // Only x and y are snapped, as z runs along the light and does not move the texel grid.
    // Without this, shadow edges would shimmer while the camera moves.
    local.x = std::floor(local.x / unitsPerTexel) * unitsPerTexel;
    local.y = std::floor(local.y / unitsPerTexel) * unitsPerTexel;
    centre = lightRotation * local;
    constexpr float kBehind = 60.0f;  // metres of casters behind the slice toward the light
    // The light's eye sits radius + 60 before the centre, and the depth range ends one radius past
    // it. For a radius of 10 the eye is 70 away and the far plane lies at 80, just on the far side
    // of the sphere.
    const Mat4 lightView = Mat4::View(centre - lightDir * (radius + kBehind), lightRotation);
    const Mat4 lightProjection = Mat4::Orthographic(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kBehind);
    const Mat4 lightViewProjection = lightProjection * lightView;
    // Into this cascade's tile of the atlas, depth into 0..1.
    const int tx = c % tiles;
    const int ty = c / tiles;
    // Scales and shifts the -1..1 clip range into the tile. With two tiles per side and tx = 1, x
    // is scaled by 0.25 and moved by 0.75, which covers 0.5 to 1.0 of the atlas.
    Mat4 bias = Mat4::Scale({0.5f / static_cast<float>(tiles), 0.5f / static_cast<float>(tiles), 0.5f});
    bias.at(0, 3) = (static_cast<float>(tx) + 0.5f) / static_cast<float>(tiles);
    bias.at(1, 3) = (static_cast<float>(ty) + 0.5f) / static_cast<float>(tiles);
    bias.at(2, 3) = 0.5f;
    matrices[c] = bias * lightViewProjection;
    // Only the first and nearest cascade's texel size is reported; the farther ones have their
    // own, which is not passed on.
    if (c == 0) texel = unitsPerTexel;

    glViewport(tx * tileSize, ty * tileSize, tileSize, tileSize);
    // Drawing uses the matrix without the bias, because the viewport already places the result in
    // its tile. The biased one is for looking the shadow up later.
    glUniformMatrix4fv(lightLoc, 1, GL_FALSE, lightViewProjection.data());
    for (const DrawItem& item : view.items) {
      // See-through surfaces and water cast no shadow here.
      if (item.transparent || item.water) continue;
      glUniformMatrix4fv(modelLoc, 1, GL_FALSE, item.model.data());
      glBindVertexArray(item.mesh->vao);
      glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
      ++stats.drawCalls;
      ++stats.shadowCasters;
    }
    start = end;
  }
  // Must be off again before the scene pass, whose depth would otherwise be shifted as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Covers the whole target with one triangle. The inverse view-projection lets the shader turn a
// screen position back into a world direction.
void FrameRenderer::Impl::DrawSky(const SceneView& view, const Mat4& viewProjection) {
  sky.Use();
  const Mat4 inverse = viewProjection.Inverse();
  glUniformMatrix4fv(sky.Uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.data());
  SetVec3(sky.Uniform("uCameraPosition"), view.cameraPosition);
  SetColor3(sky.Uniform("uZenith"), view.skyZenith);
  SetColor3(sky.Uniform("uHorizon"), view.skyHorizon);
  SetColor3(sky.Uniform("uGround"), view.skyGround);
  glUniform1i(sky.Uniform("uFogMode"), view.fogMode);
  SetColor3(sky.Uniform("uFogColor"), view.fogColor);
  glUniform3f(sky.Uniform("uFogParameters"), view.fogStart, view.fogEnd, view.fogDensity);
  // The sky is drawn first and leaves the cleared depth untouched, so any object drawn afterwards
  // covers it. DrawScene turns the depth test on again.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  glDepthMask(GL_TRUE);
}

// Draws the gathered objects over the sky. With cascades at 0 the shadow matrices and ends are not
// read, and the shader is told the count.
void FrameRenderer::Impl::DrawScene(const SceneView& view, const Mat4& viewProjection, int cascades,
                                    const Mat4* shadowMatrices, const std::vector<float>& ends, float shadowDistance,
                                    float shadowTexel) {
  lit.Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection.data());
  SetVec3(u.cameraPosition, view.cameraPosition);
  SetVec3(u.cameraForward, view.cameraRotation * Vector3::forward());
  const int lights = static_cast<int>(view.lights.size());
  glUniform1i(u.lightCount, lights);
  // Room for four lights of three floats each, so view.lights must not hold more. Unused slots
  // stay zero and lightCount tells the shader how many to read.
  float directions[12] = {};
  float colors[12] = {};
  for (int i = 0; i < lights; ++i) {
    const DirectionalLight& l = view.lights[static_cast<size_t>(i)];
    directions[i * 3] = l.direction.x;
    directions[i * 3 + 1] = l.direction.y;
    directions[i * 3 + 2] = l.direction.z;
    colors[i * 3] = l.color.r;
    colors[i * 3 + 1] = l.color.g;
    colors[i * 3 + 2] = l.color.b;
  }
  glUniform3fv(u.lightDirection, 4, directions);
  glUniform3fv(u.lightColor, 4, colors);
  SetColor3(u.ambientSky, view.ambientSky);
  SetColor3(u.ambientEquator, view.ambientEquator);
  SetColor3(u.ambientGround, view.ambientGround);
  glUniform1i(u.fogMode, view.fogMode);
  SetColor3(u.fogColor, view.fogColor);
  glUniform3f(u.fogParameters, view.fogStart, view.fogEnd, view.fogDensity);
  glUniform1i(u.shadowCascades, cascades);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targets.shadowMap.id);
  glUniform1i(u.shadowMap, 0);
  if (cascades > 0) {
    // Uploads all the matrices in one call from the first one's address, which relies on Mat4
    // being sixteen floats with nothing else, laid out back to back in the array.
    glUniformMatrix4fv(u.shadowMatrix, cascades, GL_FALSE, shadowMatrices[0].data());
    // Unused entries hold the full shadow distance. Two cascades ending at 20 and 50 give {20, 50,
    // 50, 50}.
    float e[4] = {shadowDistance, shadowDistance, shadowDistance, shadowDistance};
    for (size_t i = 0; i < ends.size() && i < 4; ++i) e[i] = ends[i];
    glUniform4fv(u.cascadeEnds, 1, e);
    glUniform1f(u.shadowDistance, shadowDistance);
    glUniform1f(u.shadowTexel, shadowTexel);
    glUniform1f(u.shadowStrength, 0.85f);
  }
  const int blobs = static_cast<int>(view.blobs.size());
  glUniform1i(u.blobCount, blobs);
  if (blobs > 0) {
    // Gathers the blob matrices into one run of floats, sixteen per blob, because they lie inside
    // larger structs and glUniformMatrix4fv needs them contiguous.
    std::vector<float> m;
    for (const BlobProjector& b : view.blobs) m.insert(m.end(), b.worldToLocal.m.begin(), b.worldToLocal.m.end());
    glUniformMatrix4fv(u.blobToLocal, blobs, GL_FALSE, m.data());
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  std::vector<const DrawItem*> opaque;
  std::vector<const DrawItem*> transparent;
  // Only the transparent flag decides the list, so water without that flag is drawn with the
  // opaque objects. The pointers stay good because view.items does not change during the call.
  for (const DrawItem& item : view.items) (item.transparent ? transparent : opaque).push_back(&item);
  // Near to far for opaque (the depth test then skips hidden pixels early), far to near for
  // see-through surfaces.
  std::sort(opaque.begin(), opaque.end(), [](const DrawItem* a, const DrawItem* b) { return a->viewDepth < b->viewDepth; });
  std::sort(transparent.begin(), transparent.end(), [](const DrawItem* a, const DrawItem* b) { return a->viewDepth > b->viewDepth; });
  auto draw = [&](const DrawItem& item) {
    glUniformMatrix4fv(u.model, 1, GL_FALSE, item.model.data());
    // Normals need their own matrix, as the model matrix would tilt them under uneven scaling.
    const auto normal = item.model.NormalMatrix();
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal.data());
    SetColor4(u.baseColor, item.color);
    glUniform1i(u.water, item.water ? 1 : 0);
    if (item.water) {
      SetColor4(u.waterShallow, item.waterShallow);
      SetColor4(u.waterDeep, item.waterDeep);
    }
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.sceneObjects;
  };
  for (const DrawItem* item : opaque) draw(*item);
  if (!transparent.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still tested against the opaque depth but write none, so one of
    // them cannot hide another. The back-to-front order matters because each blends over what is
    // already there: with alpha 0.25, a quarter is the new colour and three quarters the old.
    glDepthMask(GL_FALSE);
    for (const DrawItem* item : transparent) draw(*item);
    // Depth writes must come back on, since the mask also applies to glClear and the next frame's
    // depth would not be cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
}

// Resets the statistics before the size check, so a frame of no size reports zeros while the
// stored framebuffer size keeps its last value.
void FrameRenderer::Impl::Render(Runtime& runtime, int width, int height) {
  stats = {};
  if (width <= 0 || height <= 0) return;
  const Quality q = ReadQuality(maxSamples, maxTexture);
  // A width of 1920 at scale 0.75 gives 1440. The lower bound of 1 keeps a tiny window from asking
  // for an empty target.
  const int renderWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * q.renderScale)));
  const int renderHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * q.renderScale)));
  stats.renderWidth = renderWidth;
  stats.renderHeight = renderHeight;
  stats.msaaSamples = q.samples;
  stats.hdr = q.hdr;
  // Taken from the window and not from the rounded render size, so the render scale does not
  // distort the picture.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const SceneView view = GatherScene(meshes, aspect);

  const Mat4 viewMatrix = Mat4::View(view.cameraPosition, view.cameraRotation);
  const Mat4 projection = Mat4::Perspective(view.fieldOfView, aspect, view.nearPlane, view.farPlane);
  const Mat4 viewProjection = projection * viewMatrix;

  // Mirroring Z into OpenGL's eye space turns the meshes' winding around.
  glFrontFace(GL_CW);
  // Set afresh each frame instead of relying on what the UI pass or other code left behind. A
  // scissor box left on would also limit the clears below.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);

  // The main light's shadows.
  Mat4 shadowMatrices[kMaxCascades];
  std::vector<float> ends;
  float shadowTexel = 0.0f;
  int cascades = 0;
  // DrawShadows reads the first light, so the empty check has to come before it. If any condition
  // fails, cascades stays 0 and DrawScene draws without shadows.
  const bool shadows = view.hasCamera && !view.lights.empty() && view.lights.front().castsShadows &&
                       q.shadowDistance > 0.0f && q.shadowResolution >= 64 && !view.items.empty();
  if (shadows) {
    DrawShadows(view, q, viewMatrix, aspect, shadowMatrices, ends, shadowTexel);
    cascades = q.cascades;
    stats.shadowCascades = cascades;
    stats.shadowResolution = q.shadowResolution;
  }

  // The 3D picture at the render scale, multisampled when asked.
  targets.EnsureScene(renderWidth, renderHeight, q.samples, q.hdr);
  glBindFramebuffer(GL_FRAMEBUFFER, targets.sceneFbo);
  glEnable(GL_FRAMEBUFFER_SRGB);  // an 8-bit target encodes what the shaders write
  glViewport(0, 0, renderWidth, renderHeight);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawSky(view, viewProjection);
  DrawScene(view, viewProjection, cascades, shadowMatrices, ends, q.shadowDistance, shadowTexel);
  glDisable(GL_FRAMEBUFFER_SRGB);
  // The post passes sample the resolved colour and depth textures, so this has to follow the last
  // scene draw and precede them.
  targets.Resolve();

  // Texture 0 stands for no occlusion, and PostProcess switches the effect off on seeing it.
  GLuint occlusion = 0;
  if (q.ambientOcclusion && view.hasCamera) {
    occlusion = DrawAmbientOcclusion(view, aspect);
    stats.ambientOcclusion = true;
  }
  PostProcess(width, height, view.postProcessing, occlusion);
  framebufferWidth = width;
  framebufferHeight = height;
  // The UI comes after the composite and at the window's own size, so neither the render scale nor
  // the effects touch it.
  stats.uiElements = ui.Draw(runtime, width, height, stats.drawCalls);
  glBindVertexArray(0);
}

// Runs two passes at the scene target's size: the first estimates occlusion from depth, the second
// blurs it. It reads the resolved depth, so Resolve must have run for this frame.
GLuint FrameRenderer::Impl::DrawAmbientOcclusion(const SceneView& view, float aspect) {
  // Metres around each point that can hide its sky.
  constexpr float kRadius = 0.6f;
  targets.EnsureAo(targets.width, targets.height);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(emptyVao);
  glViewport(0, 0, targets.width, targets.height);
  glActiveTexture(GL_TEXTURE0);

  glBindFramebuffer(GL_FRAMEBUFFER, targets.aoFbo);
  ambientOcclusion.Use();
  glBindTexture(GL_TEXTURE_2D, targets.resolvedDepth());
  glUniform1i(ambientOcclusion.Uniform("uDepth"), 0);
  glUniform1f(ambientOcclusion.Uniform("uNear"), view.nearPlane);
  glUniform1f(ambientOcclusion.Uniform("uFar"), view.farPlane);
  const float tanHalf = std::tan(view.fieldOfView * 0.5f * Mathf::Deg2Rad);
  // Half-extents of the view at distance 1. A 60 degree field of view and an aspect of 2 give
  // about (1.155, 0.577).
  glUniform2f(ambientOcclusion.Uniform("uTanHalf"), tanHalf * aspect, tanHalf);
  glUniform1f(ambientOcclusion.Uniform("uRadius"), kRadius);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;

  // The blur writes to a second texture because sampling the one being drawn to is undefined in
  // OpenGL.
  glBindFramebuffer(GL_FRAMEBUFFER, targets.aoBlurFbo);
  aoBlur.Use();
  glBindTexture(GL_TEXTURE_2D, targets.ao.id);
  glUniform1i(aoBlur.Uniform("uSource"), 0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return targets.aoBlur.id;
}

// `effects` off (the camera renders no post-processing): the picture is only resolved to the
// screen, with none of the volumes' effects. `occlusion`, when not 0, darkens it first.
void FrameRenderer::Impl::PostProcess(int width, int height, bool effects, GLuint occlusion) {
  // The default state stands in when effects are off; the composite below still runs, as it is
  // what brings the picture to the window.
  const PostProcessState post = effects ? GatherPostProcessState() : PostProcessState{};
  GLuint bloom = 0;
  if (post.bloom) {
    targets.EnsureBloom(targets.width, targets.height);
    bloomPrefilter.Use();
    glBindFramebuffer(GL_FRAMEBUFFER, targets.bloomFbo[0]);
    glViewport(0, 0, targets.bloomSize[0].first, targets.bloomSize[0].second);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, targets.resolvedColor());
    glUniform1i(bloomPrefilter.Uniform("uSource"), 0);
    glUniform1f(bloomPrefilter.Uniform("uThreshold"), std::max(0.0f, post.bloomThreshold));
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    const int levels = targets.bloomLevels;
    bloomDown.Use();
    glUniform1i(bloomDown.Uniform("uSource"), 0);
    // Each level is drawn from the one before it. With four levels the passes go 0 to 1, 1 to 2
    // and 2 to 3, and the loop further down returns 3 to 2, 2 to 1 and 1 to 0.
    for (int i = 1; i < levels; ++i) {
      glBindFramebuffer(GL_FRAMEBUFFER, targets.bloomFbo[i]);
      glViewport(0, 0, targets.bloomSize[static_cast<size_t>(i)].first, targets.bloomSize[static_cast<size_t>(i)].second);
      glBindTexture(GL_TEXTURE_2D, targets.bloomTex[i - 1].id);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats.drawCalls;
    }
    // Back up the chain, each level added onto the one above it.
    bloomUp.Use();
    glUniform1i(bloomUp.Uniform("uSource"), 0);
    // Maps the 0..1 setting to 0.35..1, so 0 still spreads a little and 0.5 gives 0.675.
    glUniform1f(bloomUp.Uniform("uScatter"), 0.35f + 0.65f * std::clamp(post.bloomScatter, 0.0f, 1.0f));
    glEnable(GL_BLEND);
    // Plain addition keeps what the downward pass stored in the target level. Blending goes off
    // again after the loop so that the composite replaces the window's pixels.
    glBlendFunc(GL_ONE, GL_ONE);
    for (int i = levels - 1; i > 0; --i) {
      glBindFramebuffer(GL_FRAMEBUFFER, targets.bloomFbo[i - 1]);
      glViewport(0, 0, targets.bloomSize[static_cast<size_t>(i - 1)].first, targets.bloomSize[static_cast<size_t>(i - 1)].second);
      glBindTexture(GL_TEXTURE_2D, targets.bloomTex[i].id);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats.drawCalls;
    }
    glDisable(GL_BLEND);
    bloom = targets.bloomTex[0].id;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Here the picture goes from the render size to the window size, as the full-screen triangle
  // samples the scaled scene texture.
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  composite.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targets.resolvedColor());
  glUniform1i(composite.Uniform("uScene"), 0);
  glActiveTexture(GL_TEXTURE1);
  // Without bloom this binds texture 0 and uBloomOn tells the shader to leave it out; occlusion on
  // unit 2 works the same way.
  glBindTexture(GL_TEXTURE_2D, bloom);
  glUniform1i(composite.Uniform("uBloom"), 1);
  glUniform1i(composite.Uniform("uBloomOn"), bloom != 0 ? 1 : 0);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, occlusion);
  glUniform1i(composite.Uniform("uAo"), 2);
  glUniform1i(composite.Uniform("uAoOn"), occlusion != 0 ? 1 : 0);
  glUniform1f(composite.Uniform("uBloomIntensity"), post.bloomIntensity);
  SetColor3(composite.Uniform("uBloomTint"), post.bloomTint);
  glUniform1i(composite.Uniform("uAdjustOn"), post.colorAdjustments ? 1 : 0);
  glUniform1f(composite.Uniform("uExposure"), post.postExposure);
  glUniform1f(composite.Uniform("uContrast"), std::clamp(post.contrast, -100.0f, 100.0f));
  SetColor3(composite.Uniform("uColorFilter"), post.colorFilter);
  glUniform1f(composite.Uniform("uHueShift"), post.hueShift);
  glUniform1f(composite.Uniform("uSaturation"), std::clamp(post.saturation, -100.0f, 100.0f));
  glUniform1i(composite.Uniform("uMixerOn"), post.channelMixer ? 1 : 0);
  // Column-major: column c holds how much of input c reaches each output.
  float mixer[9];
  for (int c = 0; c < 3; ++c) {
    // Swaps rows and columns while copying: mixer[3] takes post.mixer[0][1], the share of input 1
    // in output 0.
    for (int r = 0; r < 3; ++r) mixer[c * 3 + r] = post.mixer[r][c];
  }
  glUniformMatrix3fv(composite.Uniform("uMixer"), 1, GL_FALSE, mixer);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  // Makes unit 0 active again, so that a texture bound next without choosing a unit does not land
  // on unit 2.
  glActiveTexture(GL_TEXTURE0);
}

FrameRenderer::FrameRenderer() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is a complete type, because unique_ptr needs that to delete it.
FrameRenderer::~FrameRenderer() = default;

// On failure the unique_ptr destroys the half-built renderer and the caller gets only the message.
Result<std::unique_ptr<FrameRenderer>> FrameRenderer::Create(const std::filesystem::path& contentRoot) {
  std::unique_ptr<FrameRenderer> renderer(new FrameRenderer());
  if (Status s = renderer->impl_->Build(contentRoot); !s.ok()) return Result<std::unique_ptr<FrameRenderer>>::Fail(s.message());
  // Pictures are taken from the camera's drawn shot from the runtime's first frame on.
  if (Runtime* runtime = Runtime::Current()) Camera::WantDrawnShots(*runtime);
  return Result<std::unique_ptr<FrameRenderer>>(std::move(renderer));
}

void FrameRenderer::Render(Runtime& runtime, int width, int height) {
  Camera::WantDrawnShots(runtime);  // a runtime made after the renderer
  impl_->Render(runtime, width, height);
}

// Must be called after Render and before the buffers are swapped, as the back buffer's content is
// undefined after a swap. Before the first drawn frame both sizes are 0.
Image FrameRenderer::ReadPixels() const {
  const int w = impl_->framebufferWidth;
  const int h = impl_->framebufferHeight;
  Image image(w, h);
  if (image.empty()) return image;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // Rows are packed without padding, which the stride computed below relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> rows(image.rgba.size());
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL's rows start at the bottom.
  const size_t stride = static_cast<size_t>(w) * 4u;
  // Copies rows in reverse order. With a height of 3, image row 0 takes source row 2, row 1 stays
  // in the middle and row 2 takes source row 0.
  for (int y = 0; y < h; ++y) {
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * stride), stride,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
  }
  // Forces each pixel opaque, since the alpha left in the back buffer comes from blending and is
  // not meant as coverage.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

// The reference points at live data that the next Render resets, so copy it to compare frames.
const RenderStats& FrameRenderer::stats() const { return impl_->stats; }

}  // namespace engine::graphics
