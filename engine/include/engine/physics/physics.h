#pragma once
// The physics of the current runtime: gravity, the layer collision matrix, ray casts, settings.
// One Bullet step runs per physics step (Time::fixedDeltaTime, 0.02 s by default), after the
// FixedUpdate hooks and the fixed-step tweens: wheel colliders first, then the world step, then
// the trigger and collision reports (OnTriggerEnter/Stay/Exit, OnCollisionEnter).
//
// Reports are per pair of colliders (each collider of a compound body on its own) and go to
// the components of both colliders' objects, and of their bodies' objects when those differ:
// OnTriggerEnter in the step a pair starts to overlap, OnTriggerStay in every later step it
// still does, OnTriggerExit in the step it stops (a collider that is disabled or destroyed
// leaves without one); OnCollisionEnter in the step two solid colliders start to touch (within
// 1 cm). A trigger needs a body on one side; solid pairs need a dynamic body on one side. Pairs
// go out in the order the colliders were created, enters first, then stays, then exits.
#include <cstdint>
#include <limits>

#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsSettings;

namespace Physics {

inline constexpr std::uint32_t AllLayers = ~0u;
inline constexpr std::uint32_t IgnoreRaycastLayer = 1u << 2;
inline constexpr std::uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;

Vector3 gravity();  // m/s^2, (0, -9.81, 0) unless changed
void SetGravity(Vector3 gravity);

// The layer collision matrix (symmetric). Layers outside 0..31 are ignored.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

// Whether ray casts hit triggers when they are asked to follow this setting (default true).
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// The closest hit along the ray within `maxDistance` metres on the layers of `layerMask`.
// `direction` need not be unit. A ray starting inside a collider does not hit that collider.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
             std::uint32_t layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
             std::uint32_t layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Takes over gravity, the trigger setting and the layer matrix of an authored settings asset.
// Unknown layer names are logged as errors and skipped.
void ApplySettings(const PhysicsSettings& settings);

}  // namespace Physics

// Registers the physics components, records, assets and enumerations with the type registry,
// so content can name them.
void RegisterPhysicsTypes();

}  // namespace engine
