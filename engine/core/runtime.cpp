/*
 * Keeps track of the current runtime and advances it frame by frame. Frame updates the clock, then
 * runs phase callbacks, world hooks, routines and destruction in a fixed order. Frame, Quit and
 * TearDownWorld make this runtime current while they work and then put the earlier one back, so
 * code that calls Runtime::Get() from within reaches the right one. The drivers at the end decide
 * how often Frame runs and with what delta.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/fatal.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
}

// Slot numbers are shared by the whole process, so a slot means the same service in every runtime.
int detail::NewServiceSlot() {
  static int next = 0;
  return next++;
}

// Becomes current at once and remembers the one before, so runtimes can nest.
Runtime::Runtime() : previous_(g_current) {
  g_current = this;
  world_ = std::make_unique<World>();
  routines_ = std::make_unique<RoutineScheduler>(*this);
  world_->onStopRoutines = [this](Component& c) { routines_->StopAll(c); };
  // By default a link is only recorded and reported as opened.
  application_.linkOpener = [this](const std::string& url) {
    application_.openedLinks.push_back(url);
    return true;
  };
}

Runtime::~Runtime() {
  Runtime* outer = g_current;
  g_current = this;
  // Goes first, while the scheduler still exists, because onStopRoutines reaches through
  // routines_.
  world_->DestroyAll();
  routines_->StopEverything();
  // Newest first; a service still finds the older ones while it goes.
  while (!services_.empty()) {
    std::unique_ptr<RuntimeService> last = std::move(services_.back().second);
    // Slot and list entry are cleared before the service is destroyed, so its destructor does not
    // find itself there.
    bySlot_[services_.back().first] = nullptr;
    services_.pop_back();
    last.reset();
  }
  routines_.reset();
  world_.reset();
  // If this runtime was the current one, the one before it takes over; otherwise the current one
  // stays.
  g_current = outer == this ? previous_ : outer;
}

Runtime* Runtime::Current() { return g_current; }

Runtime& Runtime::Get() {
  if (g_current == nullptr) [[unlikely]] {
    FatalError("Runtime::Get() with no current runtime (create an engine::Runtime first, or test Runtime::Current())");
  }
  return *g_current;
}

int Runtime::AddPhaseCallback(FramePhase phase, std::function<void()> callback) {
  const int id = nextCallbackId_++;
  callbacks_.push_back(std::make_unique<PhaseCallback>(PhaseCallback{id, phase, std::move(callback)}));
  return id;
}

void Runtime::RemovePhaseCallback(int id) {
  // Id 0 marks a removed callback, so it cannot be used to name one.
  if (id == 0) return;
  for (auto it = callbacks_.begin(); it != callbacks_.end(); ++it) {
    if ((*it)->id != id) continue;
    if (phasesRunning_ > 0) {
      (*it)->id = 0;  // it may be the one running: kept alive until the phase ends
      callbacksRemoved_ = true;
    } else {
      callbacks_.erase(it);
    }
    return;
  }
}

void Runtime::RunPhase(FramePhase phase) {
  // Only those there when the phase began; each looked up again, as a callback may add or
  // remove callbacks.
  ++phasesRunning_;
  const size_t count = callbacks_.size();
  for (size_t i = 0; i < count; ++i) {
    // Held by pointer, so this reference survives when a callback adds another and the vector
    // grows.
    PhaseCallback& c = *callbacks_[i];
    if (c.id != 0 && c.phase == phase) c.callback();
  }
  // Phases can nest; removed callbacks are erased only when the outermost one ends, as an outer
  // loop still goes by index.
  if (--phasesRunning_ == 0 && callbacksRemoved_) {
    callbacksRemoved_ = false;
    std::erase_if(callbacks_, [](const std::unique_ptr<PhaseCallback>& c) { return c->id == 0; });
  }
}

void Runtime::Frame(float unscaledDeltaSeconds) {
  Runtime* outer = g_current;
  g_current = this;
  TimeState& t = time_;
  const float unscaled = std::max(0.0f, unscaledDeltaSeconds);
  t.frameCount += 1;
  t.unscaledDeltaTime = unscaled;
  t.unscaledTime += static_cast<double>(unscaled);
  t.realtimeSinceStartup += static_cast<double>(unscaled);
  // The cap comes before the scale: 0.5 s with a maximum of 0.1 and a scale of 2 gives 0.2. This
  // limits the physics steps after a long stall, while the unscaled clocks take the full 0.5.
  t.deltaTime = std::min(unscaled, t.maximumDeltaTime) * t.timeScale;
  t.time += static_cast<double>(t.deltaTime);

  // 1. input
  RunPhase(FramePhase::InputSample);

  // 2. physics steps. Starts queued since the last frame run first, so a component's first
  // FixedUpdate never precedes its Start.
  world_->RunStarts();
  constexpr double kStepSlack = 1e-7;  // seconds
  t.fixedAccumulator += static_cast<double>(t.deltaTime);
  const double step = static_cast<double>(t.fixedDeltaTime);
  // With a step of 0.02 and 0.05 gathered, two steps run and about 0.01 stays for later frames.
  // The slack accepts a sum a hair short of a step; a step of zero or less runs none.
  while (step > 0.0 && t.fixedAccumulator + kStepSlack >= step) {
    t.fixedAccumulator -= step;
    t.fixedTime += step;
    t.inFixedStep = true;
    world_->RunUpdate(Hook::FixedUpdate);
    RunPhase(FramePhase::FixedStep);
    RunPhase(FramePhase::PhysicsStep);
    // Raised before the routines resume, so one that began waiting during this step is due now.
    t.physicsSteps += 1;
    routines_->ResumePhysicsStep(t.physicsSteps);
    t.inFixedStep = false;
  }
  // A step taken on the slack can leave a tiny negative rest.
  if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;

  // 3. starts and updates
  world_->RunStarts();
  world_->RunUpdate(Hook::Update);
  // 4. routines
  routines_->ResumeFrame();
  // 5. frame tweens and delayed calls
  RunPhase(FramePhase::AfterRoutines);
  // 6. late update
  world_->RunUpdate(Hook::LateUpdate);
  RunPhase(FramePhase::LateUpdate);
  RunPhase(FramePhase::CameraRig);
  // 7. end of frame
  routines_->ResumeEndOfFrame();
  world_->RunUpdate(Hook::OnDebugGui);
  world_->ProcessTimedDestroys(t.time);
  world_->ProcessDestroys();
  RunPhase(FramePhase::EndOfFrame);
  // A second pass for objects destroyed by the EndOfFrame callbacks, so the layout does not meet
  // them.
  world_->ProcessDestroys();
  // 8. UI layout, over the objects that survive the frame
  RunPhase(FramePhase::UILayout);
  world_->FreeGraveyard();
  g_current = outer;
}

// The flag is set before the hooks run, so a hook that calls Quit again returns at once.
void Runtime::Quit() {
  if (quitCalled_) return;
  quitCalled_ = true;
  Runtime* outer = g_current;
  g_current = this;
  world_->CallApplicationQuit();
  g_current = outer;
}

void Runtime::TearDownWorld() {
  Runtime* outer = g_current;
  g_current = this;
  world_->TearDownAll();
  routines_->StopEverything();
  g_current = outer;
}

void HeadlessDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_.Frame(delta_);
}

// Runs whole frames until the unscaled clock is within a nanosecond of the end, so the last one
// may overshoot. Zero seconds runs none.
void HeadlessDriver::RunFor(double seconds) {
  const double end = runtime_.time().unscaledTime + seconds - 1e-9;
  while (runtime_.time().unscaledTime < end) runtime_.Frame(delta_);
}

// The predicate is asked after each frame, so one that is already true still costs a frame.
bool HeadlessDriver::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
  const double end = runtime_.time().unscaledTime + maxSeconds;
  while (runtime_.time().unscaledTime < end) {
    runtime_.Frame(delta_);
    if (predicate()) return true;
  }
  return false;
}

void RealTimeDriver::Run(const std::function<bool()>& keepGoing) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto next = last;
  while (!runtime_.application().quitRequested && (!keepGoing || keepGoing())) {
    const int target = runtime_.application().targetFrameRate > 0 ? runtime_.application().targetFrameRate : defaultFps_;
    // A target of 50 frames per second gives a period of 20 ms.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    runtime_.Frame(dt);
    // Deadlines advance by whole periods instead of from the time the frame ended, so the frame's
    // own run time does not add to the interval.
    next += period;
    if (next < Clock::now()) next = Clock::now();  // running late: do not try to catch up
    std::this_thread::sleep_until(next);
  }
}

}  // namespace engine
