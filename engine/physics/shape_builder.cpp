/*
 * Turns a shape description into a Bullet collision shape, correcting sizes that Bullet cannot
 * use. BuildShape picks the builder by kind; a mesh becomes a triangle shape only if it is neither
 * convex nor forced to be and has a usable triangle, and otherwise a convex hull of its vertices.
 * ResizeShape changes an existing box in place and shares its size and margin helpers with Box(),
 * so both routes give the same box.
 */
#include "shape_builder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>

#include "bullet_convert.h"

namespace engine::physics {
namespace {

constexpr float kMinExtent = 1e-4f;    // metres; Bullet needs shapes with some thickness
constexpr float kDefaultMargin = 0.04f;  // metres, Bullet's usual collision margin

// Signs are dropped and each side is at least kMinExtent, so a side of 0 gives a half extent of
// 0.00005.
btVector3 BoxHalfExtents(Vector3 size) {
  return {std::max(std::fabs(size.x), kMinExtent) * 0.5f, std::max(std::fabs(size.y), kMinExtent) * 0.5f,
          std::max(std::fabs(size.z), kMinExtent) * 0.5f};
}

// Bullet keeps the margin inside the box; thin boxes need a thinner one.
void FitBoxMargin(btBoxShape& box, const btVector3& half) {
  const float thinnest = std::min({half.x(), half.y(), half.z()});
  // For a box of 1 by 0.1 by 1 the thinnest half is 0.05 and the margin 0.0125; from a half of
  // 0.16 upwards it is the full 0.04.
  box.setMargin(std::min(kDefaultMargin, thinnest * 0.25f));
}

std::unique_ptr<btCollisionShape> Box(Vector3 size) {
  const btVector3 half = BoxHalfExtents(size);
  auto box = std::make_unique<btBoxShape>(half);
  FitBoxMargin(*box, half);
  return box;
}

std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int direction) {
  const float r = std::max(std::fabs(radius), kMinExtent);
  // With radius 0.5, a height of 2 leaves a cylinder of 1, while a height of 0.8 would leave -0.2
  // and is held at 0, which makes a ball.
  const float cylinder = std::max(0.0f, std::fabs(height) - 2.0f * r);
  if (direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

std::unique_ptr<btCollisionShape> Hull(const MeshData& mesh, Vector3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update, which is then done once after the loop rather than
  // for each point.
  for (const Vector3& v : mesh.vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
  if (mesh.vertices.empty()) hull->addPoint(btVector3(0, 0, 0), false);
  hull->recalcLocalAabb();
  hull->setMargin(0.0f);  // hull points are the surface; a margin would fatten it
  return hull;
}

}  // namespace

// Defaulted here, where the Bullet types are complete, as a unique_ptr needs that to delete what
// it owns.
BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;

BuiltShape BuildShape(const ShapeDesc& desc, bool forceConvex) {
  BuiltShape out;
  switch (desc.kind) {
    case ShapeKind::Box:
      out.shape = Box(desc.size);
      break;
    case ShapeKind::Sphere:
      out.shape = std::make_unique<btSphereShape>(std::max(std::fabs(desc.radius), kMinExtent));
      break;
    case ShapeKind::Capsule:
      out.shape = Capsule(desc.radius, desc.height, desc.direction);
      break;
    case ShapeKind::Mesh: {
      static const MeshData kEmpty;
      // A missing mesh is treated as one with no triangles, so it ends up as a hull of a single
      // point at the origin.
      const MeshData& mesh = desc.mesh ? *desc.mesh : kEmpty;
      const size_t triangles = mesh.indices.size() / 3;
      if (desc.convex || forceConvex || triangles == 0) {
        out.shape = Hull(mesh, desc.meshScale);
        break;
      }
      out.triangles = std::make_unique<btTriangleMesh>();
      const int count = static_cast<int>(mesh.vertices.size());
      int added = 0;
      for (size_t t = 0; t < triangles; ++t) {
        const int i0 = mesh.indices[3 * t], i1 = mesh.indices[3 * t + 1], i2 = mesh.indices[3 * t + 2];
        // A triangle naming a vertex that does not exist is skipped, as reading it would run
        // outside the vertex array.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        const auto at = [&](int i) { return ToBt(Vector3::Scale(mesh.vertices[static_cast<size_t>(i)], desc.meshScale)); };
        // The mirror flips the winding; keep it outward by swapping two corners.
        out.triangles->addTriangle(at(i0), at(i2), at(i1), false);
        ++added;
      }
      // Every triangle was skipped, so the empty triangle list is dropped and the vertices serve
      // as a hull.
      if (added == 0) {
        out.triangles.reset();
        out.shape = Hull(mesh, desc.meshScale);
        break;
      }
      // The shape refers to the triangles without owning them, so out.triangles has to live as
      // long as the shape does.
      out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true, true);
      out.concave = true;
      break;
    }
  }
  return out;
}

bool ResizeShape(btCollisionShape& shape, const ShapeDesc& desc) {
  // False means the shape was left untouched and has to be built anew.
  if (desc.kind != ShapeKind::Box || shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  // A box of the new size built as Box() builds one, on the stack, and its dimensions and
  // margin copied over the old box's: the same shape to the last bit, without an allocation.
  const btVector3 half = BoxHalfExtents(desc.size);
  btBoxShape fresh(half);
  FitBoxMargin(fresh, half);
  auto& box = static_cast<btBoxShape&>(shape);
  box.setImplicitShapeDimensions(fresh.getImplicitShapeDimensions());
  // Calls the base version on purpose: btBoxShape's own setMargin would adjust the dimensions just
  // copied to suit the new margin.
  box.btConvexInternalShape::setMargin(fresh.getMargin());
  return true;
}

}  // namespace engine::physics
