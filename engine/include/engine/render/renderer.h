#pragma once
// Renderers: the materials an object is drawn with. Slot 0 is the main material.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  std::vector<Ref<Material>> materials;

  // The main material (slot 0), or null.
  Material* sharedMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }
  // Replaces the main material; a renderer without slots gets one.
  void SetSharedMaterial(Material* material);
  // Materials are shared assets here: changing one changes every renderer that uses it.
  Material* material() const { return sharedMaterial(); }
  void SetMaterial(Material* m) { SetSharedMaterial(m); }

  static void Reflect(TypeBuilder<Renderer>& t);
};

class MeshRenderer final : public Renderer {
 public:
  static void Reflect(TypeBuilder<MeshRenderer>& t);
};

class SkinnedMeshRenderer final : public Renderer {
 public:
  static void Reflect(TypeBuilder<SkinnedMeshRenderer>& t);
};

}  // namespace engine
