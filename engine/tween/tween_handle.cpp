/*
 * Forwards calls on the public handles to the nodes behind them and guards what may change when.
 * Each call fetches the node first and does nothing, or returns a neutral value, when there is
 * none; setters return the handle so that calls can be chained. Loops, delay and the contents of a
 * sequence are fixed once the node is locked, because placement and progress are computed from
 * them. Building calls on a sequence end in SequenceNode, which takes over the child.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "sequence_node.h"
#include "tween_access.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  // No lock check: value tweens read the ease at each render, so a change in mid-play shows at the
  // next one.
  if (auto n = node()) n->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto n = node()) {
    if (n->Locked()) {
      LogWarning("Tween loops can only be set before the tween starts or joins a sequence");
    } else {
      // Any negative count becomes -1 (forever) and 0 becomes 1, so -7 gives -1.
      n->loops = loops < 0 ? -1 : std::max(1, loops);
      n->loopType = type;
    }
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto n = node()) {
    if (n->Locked()) {
      LogWarning("Tween delay can only be set before the tween starts or joins a sequence");
    } else {
      n->delay = detail::SanitizeSeconds(seconds);
    }
  }
  return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  if (auto n = node()) {
    n->updateType = type;
    n->ignoreTimeScale = ignoreTimeScale;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (auto n = node()) n->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (auto n = node()) n->SetTarget(&target);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // Value tweens read this once, when their first render takes the start value; setting it later
  // has no effect on them.
  if (auto n = node()) n->relative = relative;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto n = node()) n->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (auto n = node()) n->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (auto n = node()) n->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  auto n = node();
  // A nested node belongs to its sequence and cannot be killed alone.
  if (!n || n->parent != nullptr) return;
  if (complete) {
    n->Complete();
    // Called from inside the tween's own update, Complete only records the request. Killing now
    // would drop it, so Advance is left to finish the tween.
    if (n->CompletePending()) return;
  }
  n->Kill(true);
}

void Tween::Complete() {
  if (auto n = node()) n->Complete();
}

void Tween::Pause() {
  // A paused root is skipped by the update pass, but an explicit Complete still moves it to its
  // end.
  if (auto n = node(); n && n->parent == nullptr) n->paused = true;
}

void Tween::Play() {
  if (auto n = node(); n && n->parent == nullptr) n->paused = false;
}

bool Tween::IsActive() const {
  auto n = node();
  return n && !n->killed;
}

bool Tween::IsPlaying() const {
  auto n = node();
  return n && !n->killed && !n->paused;
}

int Tween::CompletedLoops() const {
  auto n = node();
  if (!n || !n->HasRendered()) return 0;
  // cycle() counts the cycles before the current one: halfway through the third it is 2 and the
  // result is 2; at that cycle's end the result is 3.
  return static_cast<int>(n->cycle() + (n->frac() >= 1.0 ? 1 : 0));
}

float Tween::Duration(bool includeLoops) const {
  auto n = node();
  if (!n) return 0.0f;
  // An endless tween reports one cycle. The delay is not included: 2 s with 3 loops and a delay of
  // 1 gives 6.
  const double cycles = includeLoops && !n->Infinite() ? static_cast<double>(n->PlayLoops()) : 1.0;
  return static_cast<float>(n->CycleDuration() * cycles);
}

Object* Tween::target() const {
  auto n = node();
  return n ? n->targetObject() : nullptr;
}

Sequence& Sequence::Add(double at, const Tween& tween, bool append) {
  auto n = node();
  if (!n) return *this;
  // The cast relies on a Sequence handle holding a SequenceNode.
  auto& sequence = static_cast<detail::SequenceNode&>(*n);
  if (sequence.Locked()) {
    LogWarning("Tween sequence can only be built before it starts or joins another sequence");
    return *this;
  }
  auto child = tween.node();
  // Testing for the sequence itself is enough to prevent a loop of parents: a sequence already
  // inside another is locked and was refused above.
  if (!child || child->killed || child->Locked() || child.get() == &sequence) {
    LogWarning("Tween sequence refused a tween that is gone, has started or is in a sequence");
    return *this;
  }
  sequence.Add(append ? sequence.duration() : at, child);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(0.0, tween, true); }

Sequence& Sequence::Join(const Tween& tween) {
  auto n = node();
  // lastAddedAt() is 0 for an empty sequence, so a first Join starts at the beginning.
  return Add(n ? static_cast<detail::SequenceNode&>(*n).lastAddedAt() : 0.0, tween, false);
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  return Add(detail::SanitizeSeconds(seconds), tween, false);
}

Sequence& Sequence::AppendInterval(float seconds) {
  auto n = node();
  if (!n) return *this;
  auto& sequence = static_cast<detail::SequenceNode&>(*n);
  if (sequence.Locked()) {
    LogWarning("Tween sequence can only be built before it starts or joins another sequence");
    return *this;
  }
  // A Join after this starts together with the interval, not after it; a negative or non-finite
  // length adds 0.
  sequence.AddInterval(detail::SanitizeSeconds(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The callback is a child of zero length: it jumps to its end, and so runs, when the timeline
  // reaches its start.
  return Add(0.0, TweenAccess::MakeTween(std::make_shared<detail::CallbackNode>(0.0, std::move(callback))), true);
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  return Add(detail::SanitizeSeconds(seconds),
             TweenAccess::MakeTween(std::make_shared<detail::CallbackNode>(0.0, std::move(callback))), false);
}

}  // namespace engine
