#pragma once
// Game time of the current runtime. Game time stands still at time scale 0 and is constant
// within a frame; inside the physics step deltaTime is the fixed step and time is fixedTime.
namespace engine {

struct TimeState {
  float deltaTime = 0.0f;          // scaled, seconds
  float unscaledDeltaTime = 0.0f;  // seconds
  float fixedDeltaTime = 0.02f;    // seconds per physics step
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1.0f;
  double time = 0.0;                  // scaled seconds since start, at the start of this frame
  double unscaledTime = 0.0;          // seconds since start
  double fixedTime = 0.0;             // scaled seconds of completed physics steps
  double realtimeSinceStartup = 0.0;  // seconds; the headless driver advances it by its fixed delta
  int frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0.0;
  unsigned long long physicsSteps = 0;
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float maximumDeltaTime();
float timeScale();
float time();
float unscaledTime();
float fixedTime();
float realtimeSinceStartup();
double timeAsDouble();
double unscaledTimeAsDouble();
double realtimeAsDouble();
int frameCount();
bool inFixedTimeStep();
void SetTimeScale(float scale);  // negative values are taken as 0
void SetFixedDeltaTime(float seconds);
}  // namespace Time

}  // namespace engine
