#include "tween_node.h"

#include <algorithm>
#include <cmath>

#include "tween_service.h"

namespace engine::detail {
namespace {
// Cycles skipped in one update are counted, never played one by one; this bounds the count
// so a huge delta against a tiny cycle cannot overflow.
constexpr double kMaxCyclesPerMove = 1e12;
}  // namespace

double SanitizeSeconds(float seconds) {
  return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

void TweenNode::SetTarget(const Object* object) {
  target_.SetObject(object);
  hasTarget_ = object != nullptr;
}

void TweenNode::CountTargets(bool& any, bool& anyAlive) const {
  if (!hasTarget_) return;
  any = true;
  if (target_.GetObject() != nullptr) anyAlive = true;
}

void TweenNode::JumpTo(std::int64_t c, double f, std::int64_t base) {
  SetProgress(c, f);
  RenderCycle(c, f, f, base, true);
}

void TweenNode::MoveForwardTo(std::int64_t tc, double tf, std::int64_t base, bool silent) {
  bool newCycle = false;
  if (!rendered_) {
    rendered_ = true;
    // The first render takes the start values; when the move goes further it does that
    // itself, so a physics move is not spent on the start position.
    if (tc == cycle_ && tf <= frac_) {
      RenderCycle(cycle_, frac_, frac_, base, silent);
      return;
    }
    newCycle = true;
  }
  while (cycle_ < tc) {
    if (frac_ < 1.0) {
      const double from = frac_;
      frac_ = 1.0;
      RenderCycle(cycle_, from, 1.0, base, silent);
      if (killed) return;
      if (!silent) Run(onStepComplete);
      if (killed) return;
    }
    const std::int64_t previous = cycle_;
    cycle_ = tc - cycle_ > 1 ? tc : cycle_ + 1;
    frac_ = 0.0;
    newCycle = true;
    BeginCycle(previous, cycle_, base);
    if (killed) return;
  }
  if (tf > frac_ || newCycle) {
    const double from = frac_;
    frac_ = std::max(frac_, tf);
    RenderCycle(cycle_, from, frac_, base, silent);
    if (killed) return;
    if (frac_ >= 1.0 && from < 1.0 && !silent) Run(onStepComplete);
  }
}

void TweenNode::GotoNested(double fraction, std::int64_t base, bool silent) {
  const double d = CycleDuration();
  const int loopCount = PlayLoops();
  std::int64_t tc = 0;
  double tf = 0.0;
  if (d <= 0.0) {
    if (fraction >= 1.0) {
      tc = loopCount - 1;
      tf = 1.0;
    }
  } else {
    const double total = std::clamp(fraction, 0.0, 1.0) * loopCount;
    tc = std::min(static_cast<std::int64_t>(std::floor(total)), static_cast<std::int64_t>(loopCount - 1));
    tf = std::clamp(total - static_cast<double>(tc), 0.0, 1.0);
  }
  const bool forward = !rendered_ || tc > cycle_ || (tc == cycle_ && tf >= frac_);
  if (!forward) {
    JumpTo(tc, tf, base);
    completeFired_ = tc == loopCount - 1 && tf >= 1.0;
    return;
  }
  MoveForwardTo(tc, tf, base, silent);
  if (killed) return;
  if (cycle_ == loopCount - 1 && frac_ >= 1.0 && !completeFired_) {
    completeFired_ = true;
    if (!silent) Run(onComplete);
  }
}

void TweenNode::ResetState() {
  cycle_ = 0;
  frac_ = 0.0;
  rendered_ = false;
  completeFired_ = false;
  ResetChildren();
}

void TweenNode::Advance(double dt) {
  if (killed || parent != nullptr) return;
  // No keep-alive of its own: the running set keeps a node killed during its pass until the
  // pass ends, and only a pass advances a node.
  begun = true;
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay) return;
    dt = delayElapsed_ - delay;
    delayElapsed_ = delay;
  }
  const double d = CycleDuration();
  std::int64_t tc = cycle_;
  double tf = 1.0;
  if (d <= 0.0) {
    // A zero-length cycle: exactly one cycle per update.
    if (rendered_ && frac_ >= 1.0) tc = cycle_ + 1;
  } else {
    const double position = frac_ * d + dt;
    const double crossed = std::min(std::floor(position / d), kMaxCyclesPerMove);
    tc = cycle_ + static_cast<std::int64_t>(crossed);
    tf = std::clamp((position - crossed * d) / d, 0.0, 1.0);
  }
  if (!Infinite() && tc >= PlayLoops()) {
    tc = PlayLoops() - 1;
    tf = 1.0;
  }
  advancing_ = true;
  MoveForwardTo(tc, tf, 0, false);
  advancing_ = false;
  if (killed) return;
  if (completeRequested_) {
    Complete();
    return;
  }
  if (!Infinite() && cycle_ >= PlayLoops() - 1 && frac_ >= 1.0) Finish();
}

void TweenNode::Complete() {
  if (killed || parent != nullptr) return;
  if (advancing_) {
    // Asked from inside this tween's own update: done once the update returns.
    completeRequested_ = true;
    return;
  }
  const std::shared_ptr<TweenNode> self = shared_from_this();
  completeRequested_ = false;
  if (!Alive()) {
    StopSilently();
    return;
  }
  begun = true;
  delayElapsed_ = delay;
  advancing_ = true;
  MoveForwardTo(Infinite() ? cycle_ : PlayLoops() - 1, 1.0, 0, false);
  advancing_ = false;
  completeRequested_ = false;
  if (killed) return;
  Finish();
}

void TweenNode::Finish() {
  const std::shared_ptr<TweenNode> self = shared_from_this();
  Run(onComplete);
  if (!killed) Kill(true);
}

void TweenNode::Kill(bool runOnKill) {
  if (killed || parent != nullptr) return;
  const std::shared_ptr<TweenNode> self = shared_from_this();
  MarkKilled();
  if (service != nullptr) service->Remove(*this);
  if (runOnKill) Run(onKill);
}

void CallbackNode::RenderCycle(std::int64_t c, double f0, double f1, std::int64_t base, bool silent) {
  (void)c;
  (void)base;
  if (!silent && f1 >= 1.0 && f0 < 1.0 && TargetAlive()) Run(action_);
}

}  // namespace engine::detail
