#pragma once
// The tweens behind the handles. Every tween, sequence and delayed call is a TweenNode with a
// cycle duration and a loop count; a root node sits in the runtime's running set and advances
// in its phase, a nested node is moved by its sequence.
//
// Progress is (cycle, frac): the cycle being played and the share of it played so far, in
// play order (a yoyo cycle plays its timeline backwards). Renders are absolute: a tween
// computes its value from its start value, change, ease and cycle, so jumping anywhere is one
// set. Internal to the tween module.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {

class TweenService;

namespace detail {

class SequenceNode;

class TweenNode : public std::enable_shared_from_this<TweenNode> {
 public:
  TweenNode() = default;
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // --- settings
  Ease ease = kDefaultEase;
  int loops = 1;  // -1: forever (roots only)
  LoopType loopType = LoopType::Restart;
  double delay = 0.0;  // seconds
  UpdateType updateType = UpdateType::Normal;
  bool ignoreTimeScale = false;
  bool relative = false;
  std::function<void()> onComplete;
  std::function<void()> onStepComplete;
  std::function<void()> onKill;

  // --- place
  TweenService* service = nullptr;  // set while in the running set
  SequenceNode* parent = nullptr;   // set once placed in a sequence
  std::uint64_t serial = 0;          // creation order

  // --- state
  bool killed = false;
  bool paused = false;
  bool begun = false;  // a root's first update happened: loops and delay are fixed

  void SetTarget(const Object* object);
  Object* targetObject() const { return hasTarget_ ? target_.GetObject() : nullptr; }
  bool HasTarget() const { return hasTarget_; }
  bool TargetAlive() const { return !hasTarget_ || target_.GetObject() != nullptr; }
  // A root that is no longer alive stops silently.
  virtual bool Alive() const { return TargetAlive(); }
  // Adds this node's targets (and its children's) to the tally.
  virtual void CountTargets(bool& any, bool& anyAlive) const;

  virtual double CycleDuration() const = 0;
  bool Infinite() const { return loops < 0; }
  int PlayLoops() const { return loops < 1 ? 1 : loops; }
  double FullDuration() const { return CycleDuration() * PlayLoops(); }
  bool Locked() const { return begun || parent != nullptr || rendered_; }
  bool HasRendered() const { return rendered_; }
  std::int64_t cycle() const { return cycle_; }
  double frac() const { return frac_; }

  // --- roots
  void Advance(double dt);
  void Complete();
  // Leaves the running set; OnKill runs when `runOnKill`.
  void Kill(bool runOnKill);
  void StopSilently() { Kill(false); }
  // True when Complete was asked from inside the tween's own update and waits for it to return.
  bool CompletePending() const { return completeRequested_; }

  // --- nested: moves to `fraction` (0 to 1) of the whole timeline, loops included. `base` is
  // how many times the enclosing incremental loops have added this node's change already.
  void GotoNested(double fraction, std::int64_t base, bool silent);
  // Forgets progress without rendering: the next move starts from the beginning.
  void ResetState();
  // Marks this node and its children killed, because the sequence holding them was killed.
  void MarkKilledFromParent() { MarkKilled(); }

 protected:
  // The share of the cycle's timeline at play share `f` of cycle `c`.
  double Timeline(std::int64_t c, double f) const {
    return loopType == LoopType::Yoyo && (c % 2) != 0 ? 1.0 - f : f;
  }
  // The increment count seen by this node's values (or its children) in cycle `c`: how many
  // of its own plays its children have completed per play of the parent (incremental loops
  // add every cycle, restart loops end where one play ends, yoyo loops end at the start after
  // an even count).
  std::int64_t ChildBase(std::int64_t c, std::int64_t base) const {
    std::int64_t perPlay = 1;
    if (loopType == LoopType::Incremental) perPlay = PlayLoops();
    if (loopType == LoopType::Yoyo) perPlay = PlayLoops() % 2;
    return base * perPlay + (loopType == LoopType::Incremental ? c : 0);
  }

  // Shows cycle `c` moving from play share f0 to f1 (f0 == f1 on the first render).
  virtual void RenderCycle(std::int64_t c, double f0, double f1, std::int64_t base, bool silent) = 0;
  // Cycle `next` begins after `previous` ended (a restart puts children back, ...).
  virtual void BeginCycle(std::int64_t previous, std::int64_t next, std::int64_t base) {
    (void)previous;
    (void)next;
    (void)base;
  }
  // Shows (c, f) silently, from wherever the node is.
  virtual void JumpTo(std::int64_t c, double f, std::int64_t base);
  virtual void ResetChildren() {}
  virtual void MarkKilled() { killed = true; }

  static void Run(const std::function<void()>& callback) {
    if (callback) {
      const std::function<void()> copy = callback;  // the callback may replace itself
      copy();
    }
  }
  void SetProgress(std::int64_t c, double f) {
    cycle_ = c;
    frac_ = f;
    rendered_ = true;
  }

 private:
  void MoveForwardTo(std::int64_t tc, double tf, std::int64_t base, bool silent);
  void Finish();

  RefBase target_;
  bool hasTarget_ = false;
  bool rendered_ = false;
  bool completeFired_ = false;
  bool advancing_ = false;
  bool completeRequested_ = false;
  double delayElapsed_ = 0.0;
  std::int64_t cycle_ = 0;
  double frac_ = 0.0;
};

// A value of a type with +, - and * float, from its start value to an end value.
template <class T>
class ValueTweener final : public TweenNode {
 public:
  ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue), duration_(duration) {}
  double CycleDuration() const override { return duration_; }

 protected:
  void RenderCycle(std::int64_t c, double f0, double f1, std::int64_t base, bool silent) override {
    (void)f0;
    (void)silent;
    if (!TargetAlive() || !setter_) return;
    if (!started_) {
      if (!getter_) return;
      start_ = getter_();
      change_ = relative ? end_ : end_ - start_;
      started_ = true;
      if (!TargetAlive()) return;
    }
    const double eased = static_cast<double>(EaseValue(ease, static_cast<float>(Timeline(c, f1))));
    const double k = static_cast<double>(ChildBase(c, base)) + eased;
    setter_(start_ + change_ * static_cast<float>(k));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  T start_{};
  T change_{};
  double duration_;
  bool started_ = false;
};

// A time span that runs an action when it ends: delayed calls and sequence callbacks.
class CallbackNode final : public TweenNode {
 public:
  CallbackNode(double duration, std::function<void()> action) : duration_(duration), action_(std::move(action)) {}
  double CycleDuration() const override { return duration_; }

 protected:
  void RenderCycle(std::int64_t c, double f0, double f1, std::int64_t base, bool silent) override;

 private:
  double duration_;
  std::function<void()> action_;
};

// Seconds from a caller: anything not a positive finite number is 0.
double SanitizeSeconds(float seconds);

}  // namespace detail
}  // namespace engine
