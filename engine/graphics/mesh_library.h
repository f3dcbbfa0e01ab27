#pragma once
// GPU meshes of the built-in shapes and of authored collision meshes, made on first use and
// kept while the renderer lives. Vertices carry a position and a normal; every mesh is drawn as
// indexed triangles, front faces counter-clockwise seen from outside in world space.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {
class CollisionMesh;
}

namespace engine::graphics {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei indexCount = 0;
  ~GpuMesh();
};

struct MeshData {
  std::vector<float> vertices;  // x y z nx ny nz
  std::vector<std::uint32_t> indices;
  void Add(Vector3 p, Vector3 n);
};

class MeshLibrary {
 public:
  // Unit shapes centred on the origin, filling the box from -0.5 to 0.5; round ones along Y.
  const GpuMesh& Cube();
  const GpuMesh& Sphere();
  const GpuMesh& Cylinder();
  const GpuMesh& Plane();  // the face y = 0, facing +Y
  const GpuMesh& Quad();   // the face z = 0, facing -Z
  // A capsule along Y of `radius` and end-to-end `height` in metres (caps included).
  const GpuMesh& Capsule(float radius, float height);
  // The triangles of an authored mesh, flat shaded; null for a mesh without triangles.
  const GpuMesh* Collision(const CollisionMesh& mesh);
  // Fills `out` with every triangle's vertices of the capsule (tests, shadow bounds).
  static MeshData CapsuleData(float radius, float height);

 private:
  std::unique_ptr<GpuMesh> Upload(const MeshData& data);

  std::unique_ptr<GpuMesh> cube_, sphere_, cylinder_, plane_, quad_;
  std::map<std::pair<int, int>, std::unique_ptr<GpuMesh>> capsules_;  // by millimetres
  std::map<const CollisionMesh*, std::unique_ptr<GpuMesh>> collision_;
};

}  // namespace engine::graphics
