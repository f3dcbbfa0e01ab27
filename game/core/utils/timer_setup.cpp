#include "core/utils/timer_setup.h"

#include <charconv>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace GameManager {

namespace {
// The texts' arithmetic is single precision; floor goes toward minus infinity and fmod keeps
// the sign of t, so the parts never carry upward (59.999 s shows 00:59.99).
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

// `value` (not negative) with at least two digits, as "{0:00}" writes it, from `out` on (an int
// takes at most 11 characters); returns the end of what was written.
char* WriteTwoDigits(char* out, int value) {
  if (value >= 100) return std::to_chars(out, out + 11, value).ptr;
  *out++ = static_cast<char>('0' + value / 10);
  *out++ = static_cast<char>('0' + value % 10);
  return out;
}
}  // namespace

void TimerSetup::StartTimer() {
  if (isActive) return;
  startTime = engine::Time::time();
  totalPausedTime = 0.0f;
  pauseStartTime = 0.0f;
  isActive = true;
  isPaused = false;
  onTimerStarted.Invoke();
  engine::Log("[LevelTimer] Timer iniciado");
}

void TimerSetup::PauseTimer() {
  if (!isActive || isPaused) return;
  pauseStartTime = engine::Time::time();
  isPaused = true;
  onTimerPaused.Invoke();
  engine::Log("[LevelTimer] Timer pausado");
}

void TimerSetup::ResumeTimer() {
  if (!isActive || !isPaused) return;
  isPaused = false;
  totalPausedTime += engine::Time::time() - pauseStartTime;
  pauseStartTime = 0.0f;
  onTimerResumed.Invoke();
  engine::Log("[LevelTimer] Timer resumido");
}

float TimerSetup::CalculateTime() const {
  const float now = engine::Time::time();
  float elapsed = now - startTime - totalPausedTime;
  if (isPaused) elapsed -= now - pauseStartTime;
  return elapsed;
}

void TimerSetup::StopTimer() {
  if (!isActive) return;
  finalTime = CalculateTime();
  isActive = false;
  isPaused = false;
  onTimerStopped.Invoke();
  engine::Log(engine::Format("TIMER PARADO! Tempo final = {0:0.00}s", finalTime));
}

void TimerSetup::ResetTimer() {
  finalTime = 0.0f;
  startTime = 0.0f;
  totalPausedTime = 0.0f;
  pauseStartTime = 0.0f;
  isActive = false;
  isPaused = false;
  onTimerReset.Invoke();
  engine::Log("[LevelTimer] Timer resetado");
}

float TimerSetup::GetCurrentTimeFloat() const { return isActive ? CalculateTime() : finalTime; }

std::string TimerSetup::GetCurrentTimeString() const { return FormatTimeString(GetCurrentTimeFloat()); }

std::string TimerSetup::GetCurrentTimeMinAndSec() const { return FormatMinAndSec(GetCurrentTimeFloat()); }

std::string TimerSetup::FormatTimeString(float t) {
  const int minutes = FloorToInt(t / 60.0f);
  const int seconds = FloorToInt(std::fmod(t, 60.0f));
  const int hundredths = FloorToInt(std::fmod(t * 100.0f, 100.0f));
  if (minutes < 0 || seconds < 0 || hundredths < 0) {
    return engine::Format("{0:00}:{1:00}.{2:00}", minutes, seconds, hundredths);
  }
  // The heads-up timer shows this every frame: written directly, as the format above would.
  char text[3 * 11 + 2];  // three ints and two separators
  char* p = WriteTwoDigits(text, minutes);
  *p++ = ':';
  p = WriteTwoDigits(p, seconds);
  *p++ = '.';
  p = WriteTwoDigits(p, hundredths);
  return std::string(text, static_cast<std::size_t>(p - text));
}

std::string TimerSetup::FormatMinAndSec(float t) {
  const int hours = FloorToInt(t / 3600.0f);
  const int minutes = FloorToInt(std::fmod(t, 3600.0f) / 60.0f);
  const int seconds = FloorToInt(std::fmod(t, 60.0f));
  if (hours > 0) return engine::Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
  return engine::Format("{0:00}:{1:00}", minutes, seconds);
}

void TimerSetup::Reflect(engine::TypeBuilder<TimerSetup>& t) {
  t.Field("finalTime", &TimerSetup::finalTime);
  t.Field("startTime", &TimerSetup::startTime);
  t.Field("totalPausedTime", &TimerSetup::totalPausedTime);
  t.Field("pauseStartTime", &TimerSetup::pauseStartTime);
  t.Field("isActive", &TimerSetup::isActive);
  t.Field("isPaused", &TimerSetup::isPaused);
}

}  // namespace GameManager
