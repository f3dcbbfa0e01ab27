#pragma once
// BlobShadow: a soft round shadow projected onto whatever lies under it, a stand-in for a decal
// projector. The renderer draws it at its object's pose, projecting along the object's down axis
// (-Y), while the object is active and the component enabled.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class BlobShadow final : public Behaviour {
 public:
  // Metres: x and z the footprint on the ground, y how deep below the object it still lands.
  Vector3 size{1.0f, 1.0f, 1.0f};

  Vector3 position() const;
  Quaternion rotation() const;
  bool visible() const { return isActiveAndEnabled(); }

  static void Reflect(TypeBuilder<BlobShadow>& t);
};

}  // namespace engine
