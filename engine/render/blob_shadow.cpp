/*
 * Takes the shadow's position and rotation from the transform on each call, so neither is stored
 * or reflected here.
 */
#include "engine/render/blob_shadow.h"

#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace engine {

Vector3 BlobShadow::position() const { return transform().position(); }

Quaternion BlobShadow::rotation() const { return transform().rotation(); }

void BlobShadow::Reflect(TypeBuilder<BlobShadow>& t) {
  t.Base<Behaviour>();
  t.Field("size", &BlobShadow::size);
}

}  // namespace engine
