#pragma once
// A value that runs back and forth between two ends: the per-step rule of the scripted
// platforms.
namespace LevelObjects {

// How far a value covering `span` in `seconds` moves in `dt` seconds. A time of 0 or less
// covers any span at once (the step is infinite, so the value lands on the end it heads for).
float StepOver(float span, float seconds, float dt);

// Moves `value` by `step` toward `high` while `forward`, else toward `low`; at or beyond the
// end it heads for it lands on that end and turns round. True when it turned in this step.
bool PingPong(float& value, bool& forward, float low, float high, float step);

}  // namespace LevelObjects
