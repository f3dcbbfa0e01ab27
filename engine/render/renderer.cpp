/*
 * Sets a renderer's shared material and binds the renderer types for reflection, where both mesh
 * variants add only their base.
 */
#include "engine/render/renderer.h"

#include "engine/core/type_registry.h"

namespace engine {

void Renderer::SetSharedMaterial(Material* m) {
  if (materials.empty()) {
    materials.emplace_back(m);
  } else {
    // Only the first slot changes; further materials stay.
    materials.front() = Ref<Material>(m);
  }
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
  t.Field("materials", &Renderer::materials);
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.Base<Renderer>();
}

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
  t.Base<Renderer>();
}

}  // namespace engine
