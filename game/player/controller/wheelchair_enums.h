#pragma once
// The chair's driving modes. Their values are stored in presets, so they never change.
#include <cstdint>

// Which wheels receive motor torque.
enum class AccelerationMode : std::int32_t { allWheels = 0, frontWheels = 1, backWheels = 2 };

// Which wheels receive the hand-brake torque.
enum class BrakeType : std::int32_t { FrontAndRear = 0, FrontOnly = 1, RearOnly = 2 };

// How the sideways skid on marked ground moves the chair.
enum class SkidMoveMode : std::int32_t { AddForce = 0, MovePosition = 1, Velocity = 2 };

// Steering-angle rule.
enum class ESteerType : std::int32_t { Old = 0, New = 1 };

// Registers the member names, so content and texts use "backWheels", "RearOnly"...
void RegisterWheelchairEnums();
