#pragma once
// The OpenGL 3.3 core renderer: it draws a runtime's loaded scenes through the main camera, as
// the render state describes them (renderers and their shapes, materials, lights, ambient light,
// fog, the sky material, the main light's shadows, blob shadows), applies the render pipeline's
// quality (render scale, multisampling, HDR target, shadow distance, cascades and resolution,
// the screen-space ambient-occlusion feature)
// and the post-processing volumes (bloom, colour adjustments, channel mixer), then the UI's
// canvases and debug labels on top, into the current OpenGL context's default framebuffer.
//
// Everything is read again every frame; nothing in the scene needs to tell the renderer it
// changed. Needs a current OpenGL 3.3 core context (engine/window makes one).
#include <filesystem>
#include <memory>

#include "engine/core/result.h"
#include "engine/core/runtime.h"
#include "engine/image/image.h"

namespace engine::graphics {

struct RenderStats {
  int drawCalls = 0;        // scene, shadow and UI draws of the last frame
  int sceneObjects = 0;     // renderers drawn in the 3D picture
  int shadowCasters = 0;    // renderers drawn into the shadow map (all cascades)
  int uiElements = 0;       // images, texts and labels drawn
  int renderWidth = 0;      // the 3D picture's size after the render scale
  int renderHeight = 0;
  int msaaSamples = 1;
  bool hdr = false;
  int shadowCascades = 0;   // 0 when the main light casts no shadow this frame
  int shadowResolution = 0;
  bool ambientOcclusion = false;  // the renderer's ambient-occlusion feature drew this frame
};

class FrameRenderer {
 public:
  // `contentRoot` is where sprite textures and fonts named by content are read from.
  static Result<std::unique_ptr<FrameRenderer>> Create(const std::filesystem::path& contentRoot);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws one frame of `runtime` into the default framebuffer of `width` x `height` pixels.
  void Render(Runtime& runtime, int width, int height);
  // The last frame's picture, read back from the framebuffer (call before presenting it).
  Image ReadPixels() const;
  const RenderStats& stats() const;

 private:
  FrameRenderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::graphics
