#pragma once
// Settings shared by tweens and sequences.

namespace engine {

// What a tween does at the end of a cycle when it has loops left.
enum class LoopType {
  Restart,      // back to the start values (a sequence puts every tween back where it began)
  Yoyo,         // plays the cycle backwards, then forwards again
  Incremental,  // continues from where the previous cycle ended, adding the change again
};

// In which frame phase a root tween advances.
enum class UpdateType {
  Normal,  // after the routines, before LateUpdate
  Late,    // after the LateUpdate hooks
  Fixed,   // in each physics step, before the world step (rigid-body moves)
};

// How a rotation tween reaches its end angles (Euler degrees).
enum class RotateMode {
  Fast,           // the shorter arc to the end rotation
  FastBeyond360,  // each Euler angle moves from the start angle to the end angle, so 0 to 720 spins twice
  WorldAxisAdd,   // adds the angles to the start rotation about the world axes
  LocalAxisAdd,   // adds the angles to the start rotation about the object's own axes
};

// Registers the member names of Ease, LoopType, UpdateType and RotateMode, so content can
// author them by name.
void RegisterTweenTypes();

}  // namespace engine
