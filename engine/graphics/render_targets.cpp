/*
 * Builds the framebuffers and textures that the drawing passes render into and read back. Each
 * Ensure method returns early when its stored parameters still match; otherwise it records the new
 * ones and makes fresh storage. EnsureScene goes before EnsureBloom, because it sets the `hdr`
 * flag that EnsureBloom compares with its own copy. After the scene is drawn, Resolve must run
 * before anything samples the scene textures. Every method that touches GL needs the context
 * current, the destructor included, and a rebuild leaves framebuffer 0 bound.
 */
#include "render_targets.h"

#include <algorithm>

namespace engine::graphics {

namespace {
// `texture` made anew and bound.
void NewTexture(GlTexture& texture) {
  // Reset comes first because glGenTextures overwrites the id, and the old name would be lost.
  texture.Reset();
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
}

// The bound texture read with `filter`, its edges repeated beyond it.
void ClampedSampling(GLint filter) {
  // Only level 0 is ever allocated, so the filter passed in must not be a mipmap one; GL's default
  // minifying filter is, and would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void MakeColorTexture(GlTexture& texture, int width, int height, bool hdr) {
  NewTexture(texture);
  // Linear values: half floats, or 8 bits stored sRGB-encoded so dark tones keep their steps.
  glTexImage2D(GL_TEXTURE_2D, 0, hdr ? GL_RGBA16F : GL_SRGB8_ALPHA8, width, height, 0, GL_RGBA,
               hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
  ClampedSampling(GL_LINEAR);
}

// A depth texture the later passes read without comparison, pixel by pixel.
void MakeDepthTexture(GlTexture& texture, int width, int height) {
  NewTexture(texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  ClampedSampling(GL_NEAREST);
}

// One channel of 8 bits, filtered: the ambient-occlusion factor.
void MakeFactorTexture(GlTexture& texture, int width, int height) {
  NewTexture(texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  ClampedSampling(GL_LINEAR);
}
}  // namespace

RenderTargets::~RenderTargets() {
  ReleaseScene();
  ReleaseAo();
  ReleaseBloom();
  if (shadowFbo != 0) glDeleteFramebuffers(1, &shadowFbo);
}

// Works on a set that was never built or is partly built, since zero names are skipped. The names
// go back to 0 because EnsureScene and Resolve read them as "not built".
void RenderTargets::ReleaseScene() {
  if (sceneFbo != 0) glDeleteFramebuffers(1, &sceneFbo);
  if (resolveFbo != 0) glDeleteFramebuffers(1, &resolveFbo);
  GLuint buffers[] = {msColor, msDepth};
  for (GLuint b : buffers) {
    if (b != 0) glDeleteRenderbuffers(1, &b);
  }
  sceneFbo = resolveFbo = msColor = msDepth = 0;
  sceneColor.Reset();
  sceneDepth.Reset();
}

void RenderTargets::EnsureScene(int w, int h, int s, bool wantHdr) {
  if (sceneFbo != 0 && w == width && h == height && s == samples && wantHdr == hdr) return;
  ReleaseScene();
  width = w;
  height = h;
  samples = s;
  hdr = wantHdr;
  MakeColorTexture(sceneColor, w, h, wantHdr);
  MakeDepthTexture(sceneDepth, w, h);
  // The renderbuffers take the same formats as the textures they resolve into: a depth blit is an
  // error when the two formats differ.
  const GLenum format = wantHdr ? GL_RGBA16F : GL_SRGB8_ALPHA8;
  // With more than one sample, drawing goes to renderbuffers and reaches the textures through
  // Resolve. Otherwise sceneFbo draws straight into the textures and resolveFbo stays 0.
  if (s > 1) {
    glGenRenderbuffers(1, &msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, format, w, h);
    glGenRenderbuffers(1, &msDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth);
    glGenFramebuffers(1, &resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor.id, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sceneDepth.id, 0);
  } else {
    glGenFramebuffers(1, &sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor.id, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sceneDepth.id, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTargets::Resolve() {
  // Single-sampled pictures are already in the textures, so callers may call this in either case.
  if (resolveFbo == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
  // Both rectangles have the same size because a multisampled blit cannot scale, and GL accepts a
  // depth blit only with GL_NEAREST.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTargets::ReleaseAo() {
  if (aoFbo != 0) glDeleteFramebuffers(1, &aoFbo);
  if (aoBlurFbo != 0) glDeleteFramebuffers(1, &aoBlurFbo);
  aoFbo = aoBlurFbo = 0;
  ao.Reset();
  aoBlur.Reset();
  aoWidth = aoHeight = 0;
}

void RenderTargets::EnsureAo(int w, int h) {
  if (aoFbo != 0 && w == aoWidth && h == aoHeight) return;
  ReleaseAo();
  aoWidth = w;
  aoHeight = h;
  MakeFactorTexture(ao, w, h);
  // The blur needs a texture of its own, since a pass cannot sample the texture it is drawing
  // into.
  MakeFactorTexture(aoBlur, w, h);
  glGenFramebuffers(1, &aoFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, aoFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, ao.id, 0);
  glGenFramebuffers(1, &aoBlurFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, aoBlurFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, aoBlur.id, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTargets::ReleaseBloom() {
  // Walks all the slots rather than the first bloomLevels; unused ones hold 0 and are skipped.
  for (int i = 0; i < kBloomLevels; ++i) {
    if (bloomFbo[static_cast<size_t>(i)] != 0) glDeleteFramebuffers(1, &bloomFbo[static_cast<size_t>(i)]);
    bloomFbo[static_cast<size_t>(i)] = 0;
    bloomTex[static_cast<size_t>(i)].Reset();
  }
  bloomLevels = 0;
}

void RenderTargets::EnsureBloom(int w, int h) {
  if (bloomLevels > 0 && w == bloomWidth && h == bloomHeight && bloomHdr == hdr) return;
  ReleaseBloom();
  bloomWidth = w;
  bloomHeight = h;
  bloomHdr = hdr;
  int lw = std::max(1, w / 2);
  int lh = std::max(1, h / 2);
  for (int i = 0; i < kBloomLevels; ++i) {
    // The first level is made however small the picture is; later ones stop once a side falls
    // below 8. A 200 x 100 picture gets 100 x 50, 50 x 25 and 25 x 12, then stops at 12 x 6 with
    // bloomLevels at 3.
    if (i > 0 && (lw < 8 || lh < 8)) break;
    const auto k = static_cast<size_t>(i);
    MakeColorTexture(bloomTex[k], lw, lh, true);
    glGenFramebuffers(1, &bloomFbo[k]);
    glBindFramebuffer(GL_FRAMEBUFFER, bloomFbo[k]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bloomTex[k].id, 0);
    // Only the first bloomLevels entries are valid: ReleaseBloom leaves old sizes in place.
    bloomSize[k] = {lw, lh};
    ++bloomLevels;
    lw = std::max(1, lw / 2);
    lh = std::max(1, lh / 2);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Replaces only the texture on a change of resolution; the framebuffer is kept and given the new
// attachment.
void RenderTargets::EnsureShadowMap(int resolution) {
  if (shadowFbo != 0 && resolution == shadowResolution) return;
  shadowResolution = resolution;
  NewTexture(shadowMap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float white[4] = {1, 1, 1, 1};  // outside the map: lit
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, white);
  // Needed by the sampler2DShadow in the lit shader: a lookup compares its reference depth with
  // the stored one and gives 1 when it is less or equal. The border depth of 1 therefore passes as
  // lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  if (shadowFbo == 0) glGenFramebuffers(1, &shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.id, 0);
  // There is no colour attachment, so drawing and reading colour are switched off; GL 3.3 would
  // otherwise call the framebuffer incomplete. The setting belongs to this framebuffer, not to the
  // context.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::graphics
