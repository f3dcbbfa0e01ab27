#pragma once
// Tween: a handle to one tween, delayed call or sequence of the current runtime's tween set.
//
//   engine::Tweens::LocalMove(door.transform(), {0, 3, 0}, 1.5f)
//       .SetEase(engine::Ease::InOutSine)
//       .SetLoops(-1, engine::LoopType::Yoyo)
//       .OnComplete([] { ... });
//
// A tween starts playing when it is created and advances from the next update of its phase
// (its first update may come in the same frame). Settings are made right after creation:
// loops and delay are fixed at the first update. A tween is removed from the set when it
// completes or is killed; every operation on a handle whose tween is gone does nothing.
// Handles are cheap to copy and never keep a tween alive.
#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {

class Object;
class Sequence;

namespace detail {
class TweenNode;
}

class Tween {
 public:
  Tween() = default;

  // --- settings
  Tween& SetEase(Ease ease);
  // `loops` cycles in all (1 plays once); -1 loops forever. Inside a sequence, -1 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Seconds before the first cycle; inside a sequence it shifts the tween's place instead.
  Tween& SetDelay(float seconds);
  // The phase and clock of a root tween (ignored inside a sequence, which has its own).
  Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  // Real time (true) or game time (false), keeping the phase.
  Tween& SetUpdate(bool ignoreTimeScale);
  // The object the tween belongs to: kill and complete by target find it, and the tween stops
  // silently once the object is destroyed.
  Tween& SetTarget(const Object& target);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Runs when the last cycle ends (also on Complete), before the tween is removed.
  Tween& OnComplete(std::function<void()> callback);
  // Runs at the end of every cycle.
  Tween& OnStepComplete(std::function<void()> callback);
  // Runs when the tween is removed: after completing or when killed, never when it stops
  // because its target was destroyed.
  Tween& OnKill(std::function<void()> callback);

  // --- control (root tweens only; the tweens inside a sequence follow the sequence)
  // Removes the tween; with `complete` it first jumps to its end (see Complete).
  void Kill(bool complete = false);
  // Jumps to the end and completes: the remaining delay is skipped, a sequence runs the
  // callbacks it passes, OnComplete runs. A tween that loops forever ends its current cycle.
  void Complete();
  void Pause();
  void Play();

  // --- state
  // True until the tween completes, is killed or stops with its target.
  bool IsActive() const;
  bool IsPlaying() const;
  // Whole cycles played so far.
  int CompletedLoops() const;
  // Seconds of one cycle, or of every cycle with `includeLoops` (infinite loops: one cycle).
  float Duration(bool includeLoops = true) const;
  // The target set with SetTarget or by the function that made the tween; null when none or
  // destroyed.
  Object* target() const;
  explicit operator bool() const { return IsActive(); }

  friend bool operator==(const Tween& a, const Tween& b) { return a.node() == b.node(); }

 protected:
  explicit Tween(const std::shared_ptr<detail::TweenNode>& node) : node_(node) {}
  std::shared_ptr<detail::TweenNode> node() const { return node_.lock(); }

 private:
  friend class Sequence;
  friend struct TweenAccess;
  std::weak_ptr<detail::TweenNode> node_;
};

}  // namespace engine
