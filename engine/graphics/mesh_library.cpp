/*
 * Generates simple shapes and collision meshes as triangle lists on the CPU and uploads them to GL
 * buffers, each on first request. The shape methods fill a MeshData, directly or through the
 * profile and disc helpers, pass it to Upload and keep the result for later calls. A vertex is six
 * floats, position then normal, and both the index bases and the attribute layout depend on that.
 * The generated shapes wind their triangles so that Cross(b - a, c - a) points along the outward
 * normal. Requests need a current GL context.
 */
#include "mesh_library.h"

#include <array>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/collision_mesh.h"

namespace engine::graphics {

namespace {

constexpr int kSegments = 24;  // around round shapes
constexpr int kRings = 12;     // from pole to pole of a sphere

MeshData CubeData() {
  MeshData d;
  // Each face: its normal and two in-plane axes u, v with u x v = n seen in a left-handed frame.
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : normals) {
    // Any axis not parallel to n will do for u; on the Y faces the Y axis would make the cross
    // product zero, so X is used there.
    Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    Vector3 v = Vector3::Cross(n, u);
    // Corners are not shared between faces, because each face needs its own flat normal: 24
    // vertices and 36 indices in all.
    const auto base = static_cast<std::uint32_t>(d.vertices.size() / 6);
    const Vector3 c = n * 0.5f;
    d.Add(c - u * 0.5f - v * 0.5f, n);
    d.Add(c + u * 0.5f - v * 0.5f, n);
    d.Add(c + u * 0.5f + v * 0.5f, n);
    d.Add(c - u * 0.5f + v * 0.5f, n);
    d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return d;
}

// A surface of revolution about Y from a profile of (radius, y, normal radius, normal y) points.
void Revolve(MeshData& d, const std::vector<std::array<float, 4>>& profile) {
  // Appends to whatever d already holds, so several parts can share one mesh. The profile must run
  // from bottom to top, or the triangles would face inward.
  const auto base = static_cast<std::uint32_t>(d.vertices.size() / 6);
  for (const auto& p : profile) {
    // The last column repeats the first position, so the quads close the ring without wrapping an
    // index: 24 segments take 25 vertices.
    for (int s = 0; s <= kSegments; ++s) {
      const float a = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
      const float cx = std::cos(a);
      const float sz = std::sin(a);
      d.Add({p[0] * cx, p[1], p[0] * sz}, Vector3(p[2] * cx, p[3], p[2] * sz).normalized());
    }
  }
  const auto ring = static_cast<std::uint32_t>(kSegments + 1);
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
      // b lies one ring above a. With base 0, the first quad is 0, 25, 1 and 1, 25, 26.
      const std::uint32_t a = base + r * ring + s;
      const std::uint32_t b = a + ring;
      d.indices.insert(d.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
}

// A fan of radius 0.5 around a centre vertex. The sign of normalY also picks the winding, so the
// top and bottom caps both face outward.
void Disc(MeshData& d, float y, float normalY) {
  const auto centre = static_cast<std::uint32_t>(d.vertices.size() / 6);
  d.Add({0, y, 0}, {0, normalY, 0});
  for (int s = 0; s <= kSegments; ++s) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
    d.Add({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, normalY, 0});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
    if (normalY > 0) {
      d.indices.insert(d.indices.end(), {centre, centre + s + 2, centre + s + 1});
    } else {
      d.indices.insert(d.indices.end(), {centre, centre + s + 1, centre + s + 2});
    }
  }
}

// Both halves come out in rising y, the order Revolve needs, with 7 points each. The bottom runs
// phi from -90 to 0 degrees, the top from 0 to 90.
std::vector<std::array<float, 4>> Hemisphere(float radius, float centreY, bool top) {
  std::vector<std::array<float, 4>> out;
  for (int r = 0; r <= kRings / 2; ++r) {
    // From the equator to the pole (top) or from the pole to the equator (bottom).
    const float t = static_cast<float>(r) / (kRings / 2);
    const float phi = top ? t * Mathf::PI * 0.5f : (t - 1.0f) * Mathf::PI * 0.5f;
    out.push_back({radius * std::cos(phi), centreY + radius * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  return out;
}

}  // namespace

// Deleting GL names needs their context to be current, so a mesh that was uploaded must go before
// the context does.
GpuMesh::~GpuMesh() {
  if (ibo != 0) glDeleteBuffers(1, &ibo);
  if (vbo != 0) glDeleteBuffers(1, &vbo);
  if (vao != 0) glDeleteVertexArrays(1, &vao);
}

void MeshData::Add(Vector3 p, Vector3 n) { vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z}); }

// The vertex array object records the index buffer binding and, for each attribute, the buffer
// bound at the time of the pointer call. The buffers are therefore bound after the VAO and before
// the attributes are described.
std::unique_ptr<GpuMesh> MeshLibrary::Upload(const MeshData& data) {
  auto mesh = std::make_unique<GpuMesh>();
  glGenVertexArrays(1, &mesh->vao);
  glBindVertexArray(mesh->vao);
  glGenBuffers(1, &mesh->vbo);
  glBindBuffer(GL_ARRAY_BUFFER, mesh->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &mesh->ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  // Normals start 12 bytes into each 24-byte vertex.
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
  // Unbound so that a later index buffer binding does not alter this mesh's VAO.
  glBindVertexArray(0);
  mesh->indexCount = static_cast<GLsizei>(data.indices.size());
  return mesh;
}

const GpuMesh& MeshLibrary::Cube() {
  if (!cube_) cube_ = Upload(CubeData());
  return *cube_;
}

const GpuMesh& MeshLibrary::Sphere() {
  if (!sphere_) {
    MeshData d;
    std::vector<std::array<float, 4>> profile;
    // Thirteen rings from pole to pole at radius 0.5. At the poles a whole ring collapses to one
    // point, so one triangle of each quad there has no area.
    for (int r = 0; r <= kRings; ++r) {
      const float phi = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(r) / kRings;
      profile.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    Revolve(d, profile);
    sphere_ = Upload(d);
  }
  return *sphere_;
}

const GpuMesh& MeshLibrary::Cylinder() {
  if (!cylinder_) {
    MeshData d;
    Revolve(d, {{0.5f, -0.5f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f, 0.0f}});
    // The caps have their own rim vertices, so the edge stays sharp instead of blending side and
    // cap normals.
    Disc(d, 0.5f, 1.0f);
    Disc(d, -0.5f, -1.0f);
    cylinder_ = Upload(d);
  }
  return *cylinder_;
}

const GpuMesh& MeshLibrary::Plane() {
  if (!plane_) {
    MeshData d;
    d.Add({-0.5f, 0, -0.5f}, {0, 1, 0});
    d.Add({-0.5f, 0, 0.5f}, {0, 1, 0});
    d.Add({0.5f, 0, 0.5f}, {0, 1, 0});
    d.Add({0.5f, 0, -0.5f}, {0, 1, 0});
    d.indices = {0, 1, 2, 0, 2, 3};
    plane_ = Upload(d);
  }
  return *plane_;
}

// A unit square in the XY plane facing -Z, towards a viewer who looks along +Z. The corners run
// the other way round than the plane's, hence the swapped index order.
const GpuMesh& MeshLibrary::Quad() {
  if (!quad_) {
    MeshData d;
    d.Add({-0.5f, -0.5f, 0}, {0, 0, -1});
    d.Add({0.5f, -0.5f, 0}, {0, 0, -1});
    d.Add({0.5f, 0.5f, 0}, {0, 0, -1});
    d.Add({-0.5f, 0.5f, 0}, {0, 0, -1});
    d.indices = {0, 2, 1, 0, 3, 2};
    quad_ = Upload(d);
  }
  return *quad_;
}

// Joins two hemispheres into one profile; the band between their equators becomes the straight
// wall. Height counts the caps: radius 0.5 and height 2 put the centres at -0.5 and 0.5 and the
// poles at -1 and 1. A height under twice the radius gives a sphere of that radius.
MeshData MeshLibrary::CapsuleData(float radius, float height) {
  MeshData d;
  const float half = std::max(0.0f, height * 0.5f - radius);
  std::vector<std::array<float, 4>> profile = Hemisphere(radius, -half, false);
  for (const auto& p : Hemisphere(radius, half, true)) profile.push_back(p);
  Revolve(d, profile);
  return d;
}

const GpuMesh& MeshLibrary::Capsule(float radius, float height) {
  // Sizes are rounded to thousandths for the key, so radii 0.5 and 0.5004 both become 500 and
  // share the mesh built first.
  const std::pair<int, int> key{static_cast<int>(std::lround(radius * 1000.0f)), static_cast<int>(std::lround(height * 1000.0f))};
  auto& slot = capsules_[key];
  if (!slot) slot = Upload(CapsuleData(radius, height));
  return *slot;
}

const GpuMesh* MeshLibrary::Collision(const CollisionMesh& mesh) {
  auto& slot = collision_[&mesh];
  if (slot) return slot.get();
  MeshData d;
  const auto count = static_cast<int>(mesh.vertices.size());
  // Vertices are copied for each triangle to give it a flat normal. A trailing incomplete triple
  // is ignored, and a triangle with an index out of range is skipped.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    const Vector3 pa = mesh.vertices[static_cast<size_t>(a)];
    const Vector3 pb = mesh.vertices[static_cast<size_t>(b)];
    const Vector3 pc = mesh.vertices[static_cast<size_t>(c)];
    const Vector3 n = Vector3::Cross(pb - pa, pc - pa).normalized();
    const auto base = static_cast<std::uint32_t>(d.vertices.size() / 6);
    d.Add(pa, n);
    d.Add(pb, n);
    d.Add(pc, n);
    d.indices.insert(d.indices.end(), {base, base + 1, base + 2});
  }
  // With no usable triangle the slot stays empty, so the next request scans the mesh again.
  // Callers must handle the null result.
  if (d.indices.empty()) return nullptr;
  slot = Upload(d);
  return slot.get();
}

}  // namespace engine::graphics
