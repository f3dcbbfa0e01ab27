/*
 * Reads the body's rotation as Euler angles in each physics step, brings them into a signed range,
 * clamps the limited axes and requests the result with MoveRotation. Awake looks up the body
 * through rb, and FixedUpdate does nothing while rb is null.
 */
#include "levelobjects/platforms/limit_rb_rotation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/own_parts.h"

namespace {

// An Euler angle read in [0, 360), as one in (-180, 180].
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// std::clamp needs its low bound no greater than its high one, so limits entered the wrong way
// round are put in order first.
float Limit(float degrees, bool limited, float low, float high) {
  return limited ? std::clamp(degrees, std::min(low, high), std::max(low, high)) : degrees;
}

}  // namespace

void LimitRbRotation::Awake() {
  LevelObjects::OwnBody(*this, rb);
}

void LimitRbRotation::FixedUpdate() {
  engine::Rigidbody* body = rb.get();
  if (body == nullptr) return;
  const engine::Vector3 e = body->rotation().eulerAngles();
  // The sign matters: 350 becomes -10, which lies within -45 to 45, while a raw 350 would be
  // clamped to 45. An axis without a limit passes through as the same angle in signed form.
  const engine::Vector3 limited{Limit(Signed(e.x), limitX, minX, maxX), Limit(Signed(e.y), limitY, minY, maxY),
                                Limit(Signed(e.z), limitZ, minZ, maxZ)};
  body->MoveRotation(engine::Quaternion::Euler(limited));
}

void LimitRbRotation::Reflect(engine::TypeBuilder<LimitRbRotation>& t) {
  t.Base<engine::Behaviour>();
  t.Field("limitX", &LimitRbRotation::limitX);
  t.Field("minX", &LimitRbRotation::minX);
  t.Field("maxX", &LimitRbRotation::maxX);
  t.Field("limitZ", &LimitRbRotation::limitZ);
  t.Field("minZ", &LimitRbRotation::minZ);
  t.Field("maxZ", &LimitRbRotation::maxZ);
  t.Field("limitY", &LimitRbRotation::limitY);
  t.Field("minY", &LimitRbRotation::minY);
  t.Field("maxY", &LimitRbRotation::maxY);
  t.Field("rb", &LimitRbRotation::rb);
}
