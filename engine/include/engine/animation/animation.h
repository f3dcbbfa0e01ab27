#pragma once
// The animation module in one include, and its type registration.
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"

namespace engine {

// Registers the animator, its parameter record and enumeration, and the curve's key record so
// content can author them. Safe to call more than once.
void RegisterAnimationTypes();

}  // namespace engine
