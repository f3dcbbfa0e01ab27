/*
 * Walks a transform tree depth first into a list the caller owns, and registers the component's
 * field and operation by name. The list is not cleared first, so a second walk appends again.
 */
#include "levelobjects/authoring/bone_renderer_setup.h"

#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

void BoneRendererSetup::CollectBonesRecursive(engine::Transform& bone, std::vector<engine::Ref<engine::Transform>>& list) {
  list.emplace_back(&bone);
  for (engine::Transform* child : bone.children()) CollectBonesRecursive(*child, list);
}

void BoneRendererSetup::SetupBoneRenderer() {}

void BoneRendererSetup::Reflect(engine::TypeBuilder<BoneRendererSetup>& t) {
  t.Base<engine::Behaviour>();
  t.Field("skeletonRoot", &BoneRendererSetup::skeletonRoot);
  t.Operation("SetupBoneRenderer", &BoneRendererSetup::SetupBoneRenderer);
}
