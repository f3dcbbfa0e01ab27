#pragma once
// The UI on top of the 3D picture: every enabled canvas in screen space, then the debug labels.
#include <filesystem>

#include "engine/core/result.h"
#include "engine/core/runtime.h"

namespace engine::graphics {

class UiPass {
 public:
  Status Build(const std::filesystem::path& contentRoot);
  // Draws into the bound framebuffer of `width` x `height` pixels; returns the elements drawn
  // and counts its draw calls into `drawCalls`.
  int Draw(Runtime& runtime, int width, int height, int& drawCalls);

 private:
  std::filesystem::path contentRoot_;
};

}  // namespace engine::graphics
