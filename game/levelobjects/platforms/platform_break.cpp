/*
 * Holds the two stages of a platform's break, kept apart so that a caller can wait between them.
 */
#include "levelobjects/platforms/platform_break.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace LevelObjects {

void DetachPlatform(engine::GameObject& platform) { platform.transform().SetParent(nullptr); }

void DropPlatform(engine::GameObject& platform, engine::Rigidbody* body) {
  if (body != nullptr) {
    // Both modes are set before the body stops being kinematic, so they apply from the start of
    // the fall.
    body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
    body->set_collisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    body->set_isKinematic(false);
  }
  // Scheduled even when there is no body to drop.
  engine::Destroy(platform, kBrokenPlatformLifetime);
}

}  // namespace LevelObjects
