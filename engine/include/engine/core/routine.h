#pragma once
// Routines: multi-frame work written as C++20 coroutines.
//
//   Routine Blink(Light* light, float seconds) {   // parameters by value: a reference dangles
//     co_await WaitSeconds{seconds};
//     light->set_enabled(false);
//     co_await NextFrame{};
//   }
//   StartRoutine(Blink(light, 0.5f));
//
// The first segment runs inside StartRoutine. Awaiting another Routine runs it to completion
// as part of this one. A routine dies with its owner (destroy or deactivation).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Runtime;

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct RoutineEntry;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineEntry* entry = nullptr;
    std::coroutine_handle<> parent;  // resumed when this routine finishes
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from another routine runs the child in place.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

namespace detail {
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, PhysicsStep, Until };
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);
}  // namespace detail

// Resumes in the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::NextFrame, 0.0, {}); }
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of game time have passed (stands still at time scale 0).
struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h, detail::WaitKind::GameSeconds, static_cast<double>(seconds), {});
  }
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of real time have passed, whatever the time scale.
struct WaitRealSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h, detail::WaitKind::RealSeconds, static_cast<double>(seconds), {});
  }
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after every update and late update.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::EndOfFrame, 0.0, {}); }
  void await_resume() const noexcept {}
};

// Resumes after the next physics step's simulation.
struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::PhysicsStep, 0.0, {}); }
  void await_resume() const noexcept {}
};

// Resumes in the first routine pass, from the next frame on, where the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::Until, 0.0, predicate); }
  void await_resume() const noexcept {}
};

// Runs the routines of one runtime.
class RoutineScheduler {
 public:
  RoutineScheduler(Runtime& runtime);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine, std::string invokeName = {});
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component& owner);
  void StopInvokes(const Component& owner, std::string_view name);  // empty name: every invoke
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool IsRunning(const RoutineHandle& handle) const;
  size_t count() const;

  void ResumePhysicsStep(std::uint64_t completedSteps);
  void ResumeFrame();
  void ResumeEndOfFrame();
  void StopEverything();

 private:
  void Resume(detail::RoutineEntry& entry);
  void Compact();
  bool Due(const detail::RoutineEntry& e) const;

  Runtime& runtime_;
  std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
  std::uint64_t nextId_ = 1;
  bool dirty_ = false;
};

}  // namespace engine
