#pragma once
// How a breakable platform goes: it leaves its parent, its body starts to fall (interpolated,
// with continuous collision detection) and its object is destroyed a while later.
namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace LevelObjects {

// Seconds of game time between the fall and the platform's destruction.
inline constexpr float kBrokenPlatformLifetime = 3.0f;

void DetachPlatform(engine::GameObject& platform);
// Lets the body fall and destroys the platform's object kBrokenPlatformLifetime seconds later.
void DropPlatform(engine::GameObject& platform, engine::Rigidbody* body);

}  // namespace LevelObjects
