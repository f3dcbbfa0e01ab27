/*
 * Flattens the runtime's live objects into one SceneView that can be drawn without going back to
 * them. GatherScene reads the camera first, since item depths are measured along its forward axis,
 * then sky before ambient, because skybox ambient is derived from the sky colours. Lights, blob
 * shadows and renderers follow, each renderer getting its mesh from ShapeOf and its placement from
 * DrawnMatrix. Colours stay as authored until the last step turns them linear, which must happen
 * exactly once. Items point at meshes the MeshLibrary owns, so a view must not outlive it.
 */
#include "scene_gather.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/drawn_poses.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "mesh_library.h"

namespace engine::graphics {

namespace {

// Recurses to the root, so a point goes through the object's own transform first and the outermost
// parent's last. Multiplying matrices keeps the shear that a turned child gets under an unevenly
// scaled parent, which a position, rotation and scale could not hold.
Mat4 WorldMatrix(const Transform& t) {
  const Mat4 local = Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() != nullptr ? WorldMatrix(*t.parent()) * local : local;
}

// Where `t` is drawn: its world matrix moved with the body it rides on, if that body is drawn
// between physics steps.
Mat4 DrawnMatrix(const DrawnPoses& drawn, const Transform& t) {
  const Pose move = drawn.MoveOf(t);
  const Mat4 world = WorldMatrix(t);
  // The move stands on the left, so it acts in world space after the object's own placement.
  return move == Pose{} ? world : Mat4::TRS(move.position, move.rotation, Vector3::one()) * world;
}

// A round shape's Y axis turned onto the object's axis `direction` (0 X, 1 Y, 2 Z).
Mat4 AxisTurn(int direction) {
  // Turning by -90 degrees about Z takes +Y to +X, and by 90 about X takes +Y to +Z. Any other
  // direction value leaves the shape along Y.
  if (direction == 0) return Mat4::Rotation(Quaternion::Euler(0.0f, 0.0f, -90.0f));
  if (direction == 2) return Mat4::Rotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  return {};
}

Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// The colour a lit material shows: its base colour, the older main-colour name, else its first
// colour, else white.
Color BaseColorOf(const Material* m) {
  // An object without a material shows light grey; white is for a material that has no colours at
  // all.
  if (m == nullptr) return {0.8f, 0.8f, 0.8f, 1.0f};
  if (m->HasColor("_BaseColor")) return m->GetColor("_BaseColor");
  if (m->HasColor("_Color")) return m->GetColor("_Color");
  if (!m->colors.empty()) return m->colors.front().value;
  return Color::white();
}

// The mesh and its placement in the object's frame: the MeshFilter's shape, else the shape of
// the first solid collider on the object.
const GpuMesh* ShapeOf(const GameObject& go, MeshLibrary& meshes, Mat4& shape) {
  // A MeshFilter settles the matter: colliders are looked at only when there is none. `place`
  // scales first and then moves, so `center` is not multiplied by `size`.
  if (const MeshFilter* f = go.GetComponent<MeshFilter>()) {
    const Mat4 place = Mat4::Translation(f->center) * Mat4::Scale(f->size);
    switch (f->mesh) {
      case PrimitiveType::Cube: shape = place; return &meshes.Cube();
      // The turn is applied before the scale, so `size` is measured along the object's own axes
      // whichever way the shape points.
      case PrimitiveType::Sphere: shape = place * AxisTurn(f->direction); return &meshes.Sphere();
      case PrimitiveType::Cylinder: shape = place * AxisTurn(f->direction); return &meshes.Cylinder();
      case PrimitiveType::Plane: shape = place; return &meshes.Plane();
      case PrimitiveType::Quad: shape = place; return &meshes.Quad();
      case PrimitiveType::Capsule: {
        // The capsule's caps stay round: its radius is half the smaller cross size.
        const Vector3 s = f->size;
        // The measures go to the mesh itself instead of a scale, which would flatten the caps. A
        // size of (1, 2, 0.6) along Y gives a height of 2 and a radius of 0.3.
        const float along = f->direction == 0 ? s.x : f->direction == 2 ? s.z : s.y;
        const float across = f->direction == 0 ? std::min(s.y, s.z) : f->direction == 2 ? std::min(s.x, s.y) : std::min(s.x, s.z);
        shape = Mat4::Translation(f->center) * AxisTurn(f->direction);
        return &meshes.Capsule(across * 0.5f, along);
      }
    }
    return nullptr;
  }
  for (const auto& c : go.components()) {
    const auto* collider = dynamic_cast<const Collider*>(c.get());
    if (collider == nullptr || !collider->enabled() || collider->isTrigger()) continue;
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
      shape = Mat4::Translation(box->center()) * Mat4::Scale(box->size());
      return &meshes.Cube();
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
      // The unit sphere is 1 across, so its scale is the diameter.
      shape = Mat4::Translation(sphere->center()) * Mat4::Scale(Vector3::one() * (2.0f * sphere->radius()));
      return &meshes.Sphere();
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
      shape = Mat4::Translation(capsule->center()) * AxisTurn(capsule->direction());
      return &meshes.Capsule(capsule->radius(), capsule->height());
    }
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
      // A collider without a mesh lets the next one be tried, whereas a mesh without triangles
      // ends the search with null and the renderer is not drawn.
      if (mesh->sharedMesh() == nullptr) continue;
      shape = {};
      return meshes.Collision(*mesh->sharedMesh());
    }
  }
  return nullptr;
}

// A skybox material takes precedence over fog: the fog colour becomes the horizon only when there
// is no skybox.
void ReadSky(SceneView& view, const RenderSettings& settings) {
  Color zenith{0.35f, 0.55f, 0.85f, 1.0f};
  Color horizon{0.75f, 0.82f, 0.9f, 1.0f};
  const Material* sky = settings.skybox.get();
  if (sky != nullptr) {
    if (sky->HasColor("_SkyTint")) zenith = sky->GetColor("_SkyTint");
    if (sky->HasColor("_HorizonColor")) horizon = sky->GetColor("_HorizonColor");
  } else if (settings.fog) {
    horizon = settings.fogColor;
  }
  // The ground is a darkened horizon unless the material names one. The default horizon (0.75,
  // 0.82, 0.9) gives about (0.365, 0.419, 0.382).
  Color ground{horizon.r * 0.42f + 0.05f, horizon.g * 0.45f + 0.05f, horizon.b * 0.38f + 0.04f, 1.0f};
  if (sky != nullptr && sky->HasColor("_GroundColor")) ground = sky->GetColor("_GroundColor");
  view.skyZenith = zenith;
  view.skyHorizon = horizon;
  view.skyGround = ground;
}

// Must run after ReadSky, whose results the Skybox mode reads. The intensity is only stored here;
// ToLinear multiplies it in.
void ReadAmbient(SceneView& view, const RenderSettings& s) {
  view.ambientIntensity = std::max(0.0f, s.ambientIntensity);
  switch (s.ambientMode) {
    case AmbientMode::Trilight:
      view.ambientSky = s.ambientSkyColor;
      view.ambientEquator = s.ambientEquatorColor;
      view.ambientGround = s.ambientGroundColor;
      break;
    case AmbientMode::Skybox:
      // The sky's own colours, dimmed as a sky's light reaches a surface.
      view.ambientSky = Scaled(view.skyZenith, 0.8f);
      view.ambientEquator = Scaled(view.skyHorizon, 0.7f);
      view.ambientGround = Scaled(view.skyGround, 0.6f);
      break;
    case AmbientMode::Flat:
    case AmbientMode::Custom:
      // Three equal colours make the shader's gradient constant, whatever way a surface faces.
      view.ambientSky = view.ambientEquator = view.ambientGround = s.ambientLight;
      break;
  }
}

// The tint of a black body at `kelvin`, near enough for lights between 1000 K and 12000 K.
Color KelvinTint(float kelvin) {
  // Works in hundreds of kelvin with a separate fit on each side of 6600 K. At 3000 K, t is 30,
  // giving about (1, 0.70, 0.43). Blue is cut to 0 up to t = 19, which also keeps the logarithm of
  // t - 10 away from zero.
  const float t = std::clamp(kelvin, 1000.0f, 40000.0f) / 100.0f;
  float r = t <= 66.0f ? 1.0f : std::clamp(1.2929f * std::pow(t - 60.0f, -0.1332f), 0.0f, 1.0f);
  float g = t <= 66.0f ? std::clamp(0.3901f * std::log(t) - 0.6318f, 0.0f, 1.0f)
                       : std::clamp(1.1298f * std::pow(t - 60.0f, -0.0755f), 0.0f, 1.0f);
  float b = t >= 66.0f ? 1.0f : t <= 19.0f ? 0.0f : std::clamp(0.5432f * std::log(t - 10.0f) - 1.1963f, 0.0f, 1.0f);
  return {r, g, b, 1.0f};
}

// Authored colours are as a person sees them (sRGB); light adds up in linear values.
float ToLinear(float c) {
  // Negative input takes this branch too, so pow never sees a negative base. An authored 0.5 comes
  // out as about 0.214.
  if (c <= 0.04045f) return c / 12.92f;
  return std::pow((c + 0.055f) / 1.055f, 2.4f);
}
Color ToLinear(Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a}; }

// Not repeatable: a second call would darken the colours and apply the intensities again. A
// light's `intensity` keeps its value, though its colour already contains it.
void ToLinear(SceneView& view) {
  for (DrawItem& item : view.items) {
    item.color = ToLinear(item.color);
    item.waterShallow = ToLinear(item.waterShallow);
    item.waterDeep = ToLinear(item.waterDeep);
  }
  // Intensities multiply the linear colours.
  for (DirectionalLight& l : view.lights) l.color = Scaled(ToLinear(l.color), l.intensity);
  for (Color* c : {&view.ambientSky, &view.ambientEquator, &view.ambientGround}) *c = Scaled(ToLinear(*c), view.ambientIntensity);
  for (Color* c : {&view.fogColor, &view.skyZenith, &view.skyHorizon, &view.skyGround}) *c = ToLinear(*c);
}

}  // namespace

SceneView GatherScene(MeshLibrary& meshes, float aspect) {
  SceneView view;
  Runtime& runtime = Runtime::Get();
  const RenderSettings& settings = runtime.Service<RenderSettings>();

  const DrawnPoses& drawn = DrawnPoses::Current();

  if (Camera* camera = Camera::main()) {
    // Writes to the live camera, not just to the view.
    camera->aspect = aspect;
    view.hasCamera = true;
    const Pose shot = camera->DrawnPose();
    view.cameraPosition = shot.position;
    view.cameraRotation = shot.rotation;
    // The limits keep the projection finite: the tangent of half the angle stays bounded, and the
    // far plane stays beyond the near one. Near and far both at 0 become 0.01 and 0.11.
    view.fieldOfView = std::clamp(camera->fieldOfView, 1.0f, 179.0f);
    view.nearPlane = std::max(0.01f, camera->nearClipPlane);
    view.farPlane = std::max(view.nearPlane + 0.1f, camera->farClipPlane);
    view.postProcessing = camera->renderPostProcessing;
  } else {
    // No camera (a menu scene): a viewer standing at the origin looking at the horizon, so the
    // sky still fills the picture behind the menus.
    view.cameraPosition = {0.0f, 1.6f, 0.0f};
    view.cameraRotation = Quaternion::Euler(-8.0f, 0.0f, 0.0f);
  }
  const Vector3 forward = view.cameraRotation * Vector3::forward();

  ReadSky(view, settings);
  ReadAmbient(view, settings);
  // Without fog, fogMode stays 0, which the shader takes as off. The cast relies on the enum's
  // numbers being those the shader tests.
  if (settings.fog) {
    view.fogMode = static_cast<int>(settings.fogMode);
    view.fogColor = settings.fogColor;
    view.fogStart = settings.fogStartDistance;
    view.fogEnd = settings.fogEndDistance;
    view.fogDensity = settings.fogDensity;
  }

  // Directional lights, the brightest first: it is the main light, the one that casts shadows.
  for (Light* light : runtime.world().FindObjectsOfType<Light>()) {
    if (!light->isActiveAndEnabled() || light->type != LightType::Directional) continue;
    Color c = light->color;
    if (light->useColorTemperature) {
      const Color tint = KelvinTint(light->colorTemperature);
      c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.0f};
    }
    // The shader uses the direction in dot products without normalizing it, so it must have unit
    // length here.
    view.lights.push_back({light->transform().forward().normalized(), c, std::max(0.0f, light->intensity),
                           light->shadows != LightShadows::None});
  }
  // Ranks by the sum of the channels times intensity, on colours still as authored. White at 1
  // scores 3 and (1, 0.5, 0.5) at 2 scores 4, so the second leads. Being stable, the sort keeps
  // equal lights in the order they were found.
  std::stable_sort(view.lights.begin(), view.lights.end(), [](const DirectionalLight& a, const DirectionalLight& b) {
    return (a.color.r + a.color.g + a.color.b) * a.intensity > (b.color.r + b.color.g + b.color.b) * b.intensity;
  });
  // The lit shader's light arrays hold 4; cutting after the sort drops the dimmest.
  if (view.lights.size() > 4) view.lights.resize(4);

  for (BlobShadow* blob : runtime.world().FindObjectsOfType<BlobShadow>()) {
    // The shader has room for 4 blobs, and the first ones found get it, without ranking.
    if (!blob->visible() || view.blobs.size() >= 4) continue;
    // X and Z are halved to make the footprint a unit disc, while Y keeps the full depth, so the
    // shader's -1 lies size.y below the blob. The floor of 1e-3 keeps the matrix invertible for a
    // zero size.
    const Vector3 half{std::max(blob->size.x * 0.5f, 1e-3f), std::max(blob->size.y, 1e-3f), std::max(blob->size.z * 0.5f, 1e-3f)};
    const Pose at = drawn.PoseOf(blob->transform());
    const Mat4 pose = Mat4::TRS(at.position, at.rotation, half);
    view.blobs.push_back({pose.Inverse()});
  }

  const int waterShallow = Shader::PropertyToID("Color_F01C36BF");
  const int waterDeep = Shader::PropertyToID("Color_7D9A58EC");
  for (Renderer* r : runtime.world().FindObjectsOfType<Renderer>()) {
    if (!r->isActiveAndEnabled()) continue;
    Mat4 shape;
    const GpuMesh* mesh = ShapeOf(r->gameObject(), meshes, shape);
    if (mesh == nullptr) continue;
    DrawItem item;
    item.mesh = mesh;
    // `shape` stands on the right because it places the mesh within the object's frame, before the
    // object is placed in the world.
    item.model = DrawnMatrix(drawn, r->transform()) * shape;
    const Material* m = r->sharedMaterial();
    item.color = BaseColorOf(m);
    // Having this property is what marks a material as water. Without a deep colour the shallow
    // one serves for both, and the look no longer changes with the viewing angle.
    if (m != nullptr && m->HasProperty(waterShallow)) {
      item.water = true;
      item.waterShallow = m->GetColor(waterShallow);
      item.waterDeep = m->HasProperty(waterDeep) ? m->GetColor(waterDeep) : item.waterShallow;
    }
    // The shader blends between the two water colours, so the lower alpha decides whether any part
    // can be see-through.
    item.transparent = item.color.a < 0.995f || (item.water && std::min(item.waterShallow.a, item.waterDeep.a) < 0.995f);
    // The centre of the placed shape, which differs from the object's own position when the shape
    // has an offset.
    item.centre = item.model.MultiplyPoint(Vector3::zero());
    // Signed: negative for a centre behind the camera.
    item.viewDepth = Vector3::Dot(item.centre - view.cameraPosition, forward);
    view.items.push_back(item);
  }
  ToLinear(view);
  return view;
}

}  // namespace engine::graphics
