#pragma once
// A rigid body as the target of the tween module's body tweens (Tweens::BodyMove, BodyRotate):
// the body owns the tweens (they stop once it is destroyed) and every value they set is a
// physics move, so a kinematic body tweened in the physics step carries what stands on it.
//
// A physics move lands in the next physics step, yet a sequence may start its next tween in
// the same step as the previous one's last move; the target therefore reads the pose it was
// last moved to while that move is still pending, so each tween starts where the previous one
// ended.
#include "engine/tween/body_target.h"

namespace engine {

class Rigidbody;

BodyTarget TweenTargetOf(Rigidbody& body);

}  // namespace engine
