/*
 * Answers time queries from the TimeState held by the Runtime, keeping no copy here. During a
 * fixed step, time and the frame deltas switch to their fixed values, so the same game code can
 * run in either phase. The setters guard the range of what they store.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine::Time {
namespace {
const TimeState& T() { return Runtime::Get().time(); }
}  // namespace

float deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float unscaledDeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
float fixedDeltaTime() { return T().fixedDeltaTime; }
float maximumDeltaTime() { return T().maximumDeltaTime; }
float timeScale() { return T().timeScale; }
float time() { return static_cast<float>(timeAsDouble()); }
float unscaledTime() { return static_cast<float>(T().unscaledTime); }
float fixedTime() { return static_cast<float>(T().fixedTime); }
float realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
double timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
double unscaledTimeAsDouble() { return T().unscaledTime; }
double realtimeAsDouble() { return T().realtimeSinceStartup; }
int frameCount() { return T().frameCount; }
bool inFixedTimeStep() { return T().inFixedStep; }

// A negative scale is stored as 0, which is allowed.
void SetTimeScale(float scale) { Runtime::Get().time().timeScale = scale < 0.0f ? 0.0f : scale; }

// Zero or a negative step is ignored and the old one stays.
void SetFixedDeltaTime(float seconds) {
  if (seconds > 0.0f) Runtime::Get().time().fixedDeltaTime = seconds;
}

}  // namespace engine::Time
