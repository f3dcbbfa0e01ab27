#pragma once
// The runtime owns all engine state: clocks, objects and scenes, routines, layers, application
// facts and the modules' services (physics, input, audio, tweens, scenes, saves). One frame
// runs in this order:
//   1. advance the clocks; InputSample callbacks (input devices into this frame's states)
//   2. physics steps while the scaled accumulator holds one: FixedUpdate hooks, FixedStep
//      callbacks (fixed-step tweens), PhysicsStep callbacks (wheels, world step, contact
//      reports), then routines waiting for the physics step
//   3. pending Starts, then Update hooks
//   4. routines (next frame, game-time and real-time waits, wait-until)
//   5. AfterRoutines callbacks (frame tweens, delayed calls)
//   6. LateUpdate hooks, then LateUpdate callbacks (late tweens), then CameraRig callbacks (the
//      camera rig moves the main camera after everything that moves what it follows)
//   7. end of frame: end-of-frame routines, OnDebugGui hooks, deferred destroys, then
//      EndOfFrame callbacks (scene activation, audio)
//   8. UILayout callbacks: the UI layout pass, once the frame's destroys and scene activation
//      are done
// Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

class Runtime;

namespace detail {
// A small number for each service type, handed out on its first use: where a runtime keeps
// that service, so finding one is an index, not a search.
int NewServiceSlot();
template <class T>
int ServiceSlot() {
  static const int slot = NewServiceSlot();
  return slot;
}
}  // namespace detail

enum class FramePhase { InputSample, FixedStep, PhysicsStep, AfterRoutines, LateUpdate, CameraRig, EndOfFrame, UILayout };

// A module's state inside the runtime, created on first use and destroyed with the runtime
// (after every object, in reverse order of creation).
class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
};

// Loads assets and templates by content path; the scene module installs one.
class AssetLoader {
 public:
  virtual ~AssetLoader() = default;
  // The loaded asset or template root, or why it cannot be had.
  virtual Result<Object*> Load(std::string_view path, const RefTarget& wanted) = 0;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime most recently created and still alive.
  static Runtime* Current();
  static Runtime& Get();  // Current(), which must exist: without one the process aborts with a message

  World& world() { return *world_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  LayerTable& layers() { return layers_; }
  ApplicationState& application() { return application_; }
  RoutineScheduler& routines() { return *routines_; }
  RandomGenerator& random() { return random_; }

  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    const auto slot = static_cast<std::size_t>(detail::ServiceSlot<T>());
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = &ref;
    services_.emplace_back(slot, std::move(owned));
    return ref;
  }
  template <class T>
  T* FindService() const {
    const auto slot = static_cast<std::size_t>(detail::ServiceSlot<T>());
    return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
  }

  // Callbacks run in the order added within their phase. Returns an id for removal. One added
  // while its phase runs waits for the next pass; one removed while its phase runs is not
  // called again.
  int AddPhaseCallback(FramePhase phase, std::function<void()> callback);
  void RemovePhaseCallback(int id);

  void SetAssetLoader(AssetLoader* loader) { assetLoader_ = loader; }
  AssetLoader* assetLoader() const { return assetLoader_; }

  // One frame of `unscaledDeltaSeconds` (clamped to maximumDeltaTime for game time).
  void Frame(float unscaledDeltaSeconds);
  // Calls OnApplicationQuit on every component that has it.
  void Quit();
  // What the destructor does that the game can see, without freeing anything: every object's
  // OnDisable and OnDestroy, the routines stopped. For a process that ends right after (the
  // destructor, if it still runs, frees the rest).
  void TearDownWorld();

 private:
  void RunPhase(FramePhase phase);

  TimeState time_;
  LayerTable layers_;
  ApplicationState application_;
  RandomGenerator random_;
  std::unique_ptr<World> world_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::pair<std::size_t, std::unique_ptr<RuntimeService>>> services_;  // (slot, service), in creation order
  std::vector<RuntimeService*> bySlot_;
  struct PhaseCallback {
    int id;  // 0 once removed while a phase runs; dropped when none runs
    FramePhase phase;
    std::function<void()> callback;
  };
  // Each callback in a block of its own, so adding one while another runs moves neither.
  std::vector<std::unique_ptr<PhaseCallback>> callbacks_;
  int nextCallbackId_ = 1;
  int phasesRunning_ = 0;
  bool callbacksRemoved_ = false;
  AssetLoader* assetLoader_ = nullptr;
  Runtime* previous_ = nullptr;
  bool quitCalled_ = false;
};

// Steps frames with a fixed delta, as fast as the machine allows (tests, automation).
class HeadlessDriver {
 public:
  explicit HeadlessDriver(Runtime& runtime, float deltaSeconds = 1.0f / 60.0f) : runtime_(runtime), delta_(deltaSeconds) {}
  void Step(int frames = 1);
  // Runs frames until `seconds` of unscaled time have passed.
  void RunFor(double seconds);
  // Runs until the predicate holds (checked after each frame) or `maxSeconds` of unscaled time
  // pass; true when the predicate held.
  bool RunUntil(const std::function<bool()>& predicate, double maxSeconds);
  float delta() const { return delta_; }

 private:
  Runtime& runtime_;
  float delta_;
};

// Runs frames against the wall clock, paced to the target frame rate.
class RealTimeDriver {
 public:
  explicit RealTimeDriver(Runtime& runtime, int defaultFrameRate = 60) : runtime_(runtime), defaultFps_(defaultFrameRate) {}
  // Until a quit is requested or `keepGoing` returns false.
  void Run(const std::function<bool()>& keepGoing = {});

 private:
  Runtime& runtime_;
  int defaultFps_;
};

}  // namespace engine
