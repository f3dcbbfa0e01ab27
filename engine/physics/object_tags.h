#pragma once
// What our Bullet objects carry for the broadphase filter, the contact reports and ray casts:
// user pointer = the SimBody, user index = the part (-1 for a compound of solid parts),
// user index 2 = the layer, user index 3 = the flags below.
namespace engine::physics::tags {

inline constexpr int kTrigger = 1;     // a no-response collider
inline constexpr int kHasBody = 2;     // belongs to a kinematic or dynamic body
inline constexpr int kDynamic = 4;     // belongs to a dynamic body

}  // namespace engine::physics::tags
