/*
 * Forwards gravity, layer rules and ray casts to the current PhysicsService, loads PhysicsSettings
 * into it, and registers the physics types for reflection. The functions in the Physics namespace
 * keep no state of their own: each call fetches the service again and reads or changes it there.
 * ApplySettings goes through the same setters as any other caller.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "physics_service.h"

namespace engine {
namespace Physics {

Vector3 gravity() { return physics::PhysicsService::Current().sim().gravity(); }

void SetGravity(Vector3 g) { physics::PhysicsService::Current().sim().SetGravity(g); }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  physics::PhysicsService::Current().sim().SetLayersCollide(layerA, layerB, !ignore);
}

// A layer number outside 0..31 answers false, just like a pair that does collide, and never
// reaches the simulation: (32, 0) gives false.
bool GetIgnoreLayerCollision(int layerA, int layerB) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return !physics::PhysicsService::Current().sim().LayersCollide(layerA, layerB);
}

bool queriesHitTriggers() { return physics::PhysicsService::Current().queriesHitTriggers; }

void SetQueriesHitTriggers(bool hit) { physics::PhysicsService::Current().queriesHitTriggers = hit; }

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
             QueryTriggerInteraction triggers) {
  const auto found = physics::PhysicsService::Current().Raycast(origin, direction, maxDistance, layerMask, triggers);
  // On a miss `hit` is left as the caller had it, so it may be read only after a true result.
  if (!found) return false;
  hit = *found;
  return true;
}

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
             QueryTriggerInteraction triggers) {
  return physics::PhysicsService::Current().Raycast(origin, direction, maxDistance, layerMask, triggers).has_value();
}

// Applies what is valid and logs the rest, so a bad gravity does not hold back the trigger flag or
// the layer pairs. Pairs are only switched to ignored here: one that is not in the list keeps its
// present state.
void ApplySettings(const PhysicsSettings& settings) {
  const Vector3 g = settings.gravity;
  if (std::isfinite(g.x) && std::isfinite(g.y) && std::isfinite(g.z)) {
    SetGravity(g);
  } else {
    LogError("Physics settings: gravity is not a finite vector; the current gravity is kept", &settings);
  }
  SetQueriesHitTriggers(settings.queriesHitTriggers);
  for (const LayerPair& pair : settings.ignoredLayerPairs) {
    const int a = LayerMask::NameToLayer(pair.layerA);
    const int b = LayerMask::NameToLayer(pair.layerB);
    // A negative index means the name is not a known layer. When both names are unknown, the
    // message gives layerA.
    if (a < 0 || b < 0) {
      LogError("Physics settings: unknown layer '" + (a < 0 ? pair.layerA : pair.layerB) + "' in ignoredLayerPairs",
               &settings);
      continue;
    }
    IgnoreLayerCollision(a, b, true);
  }
}

}  // namespace Physics

void LayerPair::Reflect(TypeBuilder<LayerPair>& t) {
  t.Field("layerA", &LayerPair::layerA);
  t.Field("layerB", &LayerPair::layerB);
}

void PhysicsSettings::Reflect(TypeBuilder<PhysicsSettings>& t) {
  t.Field("gravity", &PhysicsSettings::gravity);
  t.Field("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers);
  t.Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
}

void RegisterPhysicsTypes() {
  RegisterEnum<QueryTriggerInteraction>("QueryTriggerInteraction", {{"UseGlobal", QueryTriggerInteraction::UseGlobal},
                                                                    {"Ignore", QueryTriggerInteraction::Ignore},
                                                                    {"Collide", QueryTriggerInteraction::Collide}});
  RegisterTypes<Rigidbody, Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, WheelCollider,
                CollisionMesh, PhysicsSettings, LayerPair, JointSpring, WheelFrictionCurve>();
}

}  // namespace engine
