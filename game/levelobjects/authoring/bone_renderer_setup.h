#pragma once
// An author's helper on a rigged model: collects the bones of its skeleton. Setting up a bone
// renderer from them is not done here (the operation does nothing).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Transform;
}

class BoneRendererSetup : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> skeletonRoot;

  // Appends `bone`, then each child's bones in sibling order: depth first, parents first.
  static void CollectBonesRecursive(engine::Transform& bone, std::vector<engine::Ref<engine::Transform>>& list);
  void SetupBoneRenderer();

  static void Reflect(engine::TypeBuilder<BoneRendererSetup>& t);
};
