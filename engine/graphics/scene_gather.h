#pragma once
// What one frame of the 3D picture holds, read from the runtime's render state: the camera, the
// renderers with their meshes, poses and colours, the directional lights, ambient light, fog,
// sky and blob shadows.
#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "matrix.h"

namespace engine::graphics {

struct GpuMesh;
class MeshLibrary;

struct DrawItem {
  const GpuMesh* mesh = nullptr;
  Mat4 model;
  Color color = Color::white();
  bool water = false;
  Color waterShallow;
  Color waterDeep;
  bool transparent = false;
  float viewDepth = 0.0f;  // metres along the camera's forward axis, for sorting
  Vector3 centre;          // world position, for shadow bounds
};

struct DirectionalLight {
  Vector3 direction;  // the way the light travels
  Color color;        // linear colour times intensity, once gathered
  float intensity = 1.0f;
  bool castsShadows = false;
};

struct BlobProjector {
  Mat4 worldToLocal;  // the footprint scaled to a unit disc, depth in metres
};

struct SceneView {
  bool hasCamera = false;
  Vector3 cameraPosition;
  Quaternion cameraRotation;
  float fieldOfView = 60.0f;
  float nearPlane = 0.3f;
  float farPlane = 1000.0f;
  // The main camera's switch for the post-processing volumes (on without a camera).
  bool postProcessing = true;

  std::vector<DrawItem> items;
  std::vector<DirectionalLight> lights;  // the main light first
  std::vector<BlobProjector> blobs;
  // Linear values, the intensity applied, once gathered.
  Color ambientSky, ambientEquator, ambientGround;
  float ambientIntensity = 1.0f;
  int fogMode = 0;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
  Color fogColor;
  float fogStart = 0.0f, fogEnd = 300.0f, fogDensity = 0.01f;
  Color skyZenith, skyHorizon, skyGround;
};

// Reads the current runtime's render state; every colour comes out linear (authored colours are
// sRGB), ready to light with. `aspect` is the picture's width over height (the
// main camera takes it).
SceneView GatherScene(MeshLibrary& meshes, float aspect);

}  // namespace engine::graphics
