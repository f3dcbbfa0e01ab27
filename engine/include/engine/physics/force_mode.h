#pragma once
// How a force added to a rigid body is read.
namespace engine {

enum class ForceMode {
  Force,           // newtons (or newton-metres) acting over this physics step; mass matters
  Acceleration,    // metres per second squared over this step; mass is ignored
  Impulse,         // newton-seconds, all at once at this step; mass matters
  VelocityChange,  // metres per second, all at once at this step; mass is ignored
};

}  // namespace engine
