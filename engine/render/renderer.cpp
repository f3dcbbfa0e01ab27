#include "engine/render/renderer.h"

namespace engine {

void Renderer::SetSharedMaterial(Material* m) {
  if (materials.empty()) {
    materials.emplace_back(m);
  } else {
    materials.front() = Ref<Material>(m);
  }
}

}  // namespace engine
