#pragma once
// How level objects find the player: the current ten-levels root, its colliders and whether its
// chair stands on the ground. Every function answers "no" while there is no player.
namespace engine {
class Collider;
}

class PlayerRefTenLevels;

namespace LevelObjects {

PlayerRefTenLevels* CurrentPlayer();
// The root's main collider (`pCollider`).
bool IsPlayerMainCollider(const engine::Collider& collider);
// One of the colliders the root gathered from its hierarchy.
bool IsPlayerCollider(const engine::Collider& collider);
// The chair's controller reports a rear wheel on the ground.
bool IsPlayerGrounded();

}  // namespace LevelObjects
