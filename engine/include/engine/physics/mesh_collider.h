#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"

namespace engine {

// Triangles of a shared CollisionMesh. A convex one collides as its hull; a concave one is a
// triangle surface for static and kinematic bodies (on a dynamic body it collides as its hull).
class MeshCollider : public Collider {
 public:
  CollisionMesh* sharedMesh() const { return sharedMesh_.get(); }
  void set_sharedMesh(CollisionMesh* mesh);
  bool convex() const { return convex_; }
  void set_convex(bool convex);

  static void Reflect(TypeBuilder<MeshCollider>& t);

 private:
  Ref<CollisionMesh> sharedMesh_;
  bool convex_ = false;
};

}  // namespace engine
