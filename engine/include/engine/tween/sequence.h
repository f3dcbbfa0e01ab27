#pragma once
// Sequence: tweens, intervals, callbacks and other sequences on one timeline, played and
// looped as one tween.
//
//   engine::Sequence s = engine::Tweens::NewSequence();
//   s.Append(engine::Tweens::BodyMove(body, far, 2.0f))
//    .AppendInterval(0.5f)
//    .Append(engine::Tweens::BodyMove(body, near, 2.0f))
//    .SetLoops(-1, engine::LoopType::Restart)
//    .SetUpdate(engine::UpdateType::Fixed);
//
// A tween given to a sequence leaves the running set and plays only as part of it. A tween
// takes its start value the first time the sequence reaches it and keeps it: a restart puts
// each tween back to that value, last tween first. The sequence is built right after
// creation: once it has started, or has been placed in another sequence, adding to it does
// nothing but log a warning. A tween that has started, is already in a sequence, or is gone
// cannot be added either.
#include <functional>
#include <utility>

#include "engine/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence() = default;

  // At the end of the timeline (the tween's delay adds a gap before it).
  Sequence& Append(const Tween& tween);
  // At the same place as the item added last.
  Sequence& Join(const Tween& tween);
  // At `seconds` from the start of the timeline; the timeline grows when it ends later.
  Sequence& Insert(float seconds, const Tween& tween);
  // An empty stretch at the end of the timeline.
  Sequence& AppendInterval(float seconds);
  // Callbacks run when the timeline passes their place going forward.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

  // The settings of Tween, returning the sequence so building can continue.
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
  Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
  Sequence& SetUpdate(UpdateType type, bool ignoreTimeScale = false) { Tween::SetUpdate(type, ignoreTimeScale); return *this; }
  Sequence& SetUpdate(bool ignoreTimeScale) { Tween::SetUpdate(ignoreTimeScale); return *this; }
  Sequence& SetTarget(const Object& target) { Tween::SetTarget(target); return *this; }
  Sequence& OnComplete(std::function<void()> callback) { Tween::OnComplete(std::move(callback)); return *this; }
  Sequence& OnStepComplete(std::function<void()> callback) { Tween::OnStepComplete(std::move(callback)); return *this; }
  Sequence& OnKill(std::function<void()> callback) { Tween::OnKill(std::move(callback)); return *this; }

 private:
  friend struct TweenAccess;
  explicit Sequence(const std::shared_ptr<detail::TweenNode>& node) : Tween(node) {}
  Sequence& Add(double at, const Tween& tween, bool append);
};

}  // namespace engine
