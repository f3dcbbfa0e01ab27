/*
 * Stores a mesh collider's mesh and convex flag, calls ShapeChanged() on every set, even when the
 * value stays the same, and registers by name the fields of the collider and of its mesh data.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/type_registry.h"

namespace engine {

void MeshCollider::set_sharedMesh(CollisionMesh* mesh) {
  sharedMesh_ = mesh;
  ShapeChanged();
}

void MeshCollider::set_convex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
  t.Base<Collider>();
  t.Field("sharedMesh", &MeshCollider::sharedMesh_);
  t.Field("convex", &MeshCollider::convex_);
}

void CollisionMesh::Reflect(TypeBuilder<CollisionMesh>& t) {
  t.Field("vertices", &CollisionMesh::vertices);
  t.Field("triangles", &CollisionMesh::triangles);
}

}  // namespace engine
