#pragma once
// The renderer's off-screen pictures, rebuilt only when their size or format changes: the 3D
// picture (multisampled and resolved, or single-sampled) with its depth, the ambient-occlusion
// pictures, the bloom chain and the shadow map.
#include <epoxy/gl.h>

#include <array>
#include <utility>

#include "gl_program.h"

namespace engine::graphics {

class RenderTargets {
 public:
  RenderTargets() = default;
  ~RenderTargets();
  RenderTargets(const RenderTargets&) = delete;
  RenderTargets& operator=(const RenderTargets&) = delete;

  void EnsureScene(int width, int height, int samples, bool hdr);
  // Copies the multisampled picture and its depth into the textures the later passes read.
  void Resolve();
  GLuint resolvedColor() const { return sceneColor.id; }
  GLuint resolvedDepth() const { return sceneDepth.id; }
  // The ambient-occlusion picture and its blurred copy, at the 3D picture's size.
  void EnsureAo(int width, int height);
  void EnsureBloom(int width, int height);
  void EnsureShadowMap(int resolution);

  static constexpr int kBloomLevels = 6;

  int width = 0, height = 0, samples = 1;
  bool hdr = false;
  GLuint sceneFbo = 0;      // what the 3D passes draw into
  GLuint resolveFbo = 0;    // single-sampled, when sceneFbo is multisampled
  GLuint msColor = 0, msDepth = 0;  // renderbuffers
  GlTexture sceneColor;
  GlTexture sceneDepth;

  int aoWidth = 0, aoHeight = 0;
  GLuint aoFbo = 0, aoBlurFbo = 0;
  GlTexture ao, aoBlur;

  int bloomWidth = 0, bloomHeight = 0, bloomLevels = 0;
  bool bloomHdr = false;
  std::array<GLuint, kBloomLevels> bloomFbo{};
  std::array<GlTexture, kBloomLevels> bloomTex;
  std::array<std::pair<int, int>, kBloomLevels> bloomSize{};

  int shadowResolution = 0;
  GLuint shadowFbo = 0;
  GlTexture shadowMap;

 private:
  void ReleaseScene();
  void ReleaseBloom();
  void ReleaseAo();
};

}  // namespace engine::graphics
