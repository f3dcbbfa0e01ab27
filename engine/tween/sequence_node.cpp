/*
 * Plays child nodes on a shared timeline by turning a move of the sequence into moves of the items
 * it crosses. Add fills items_ while the sequence is being built; after that RenderCycle,
 * BeginCycle and JumpTo turn cycle progress into seconds for RenderTimeline, which calls
 * GotoNested on the children. lastFrac ties these steps together: it must match what the child
 * last showed, so code that moves or resets a child updates it too.
 */
#include "sequence_node.h"

#include <algorithm>

#include "tween_service.h"

namespace engine::detail {

// Without any targets the sequence counts as alive. Otherwise one living target among the children
// is enough, but losing its own target ends it at once.
bool SequenceNode::Alive() const {
  if (!TargetAlive()) return false;
  bool any = false;
  bool anyAlive = false;
  for (const Item& item : items_) item.node->CountTargets(any, anyAlive);
  return !any || anyAlive;
}

void SequenceNode::CountTargets(bool& any, bool& anyAlive) const {
  TweenNode::CountTargets(any, anyAlive);
  for (const Item& item : items_) item.node->CountTargets(any, anyAlive);
}

void SequenceNode::Add(double at, const std::shared_ptr<TweenNode>& child) {
  // The child's delay becomes a gap before it; loops forever make no sense inside a timeline.
  const double start = std::max(0.0, at) + child->delay;
  child->delay = 0.0;
  if (child->loops < 0) child->loops = 1;
  child->parent = this;
  Item item{start, child->FullDuration(), child, -1.0};
  // Stable order by start time: an item goes after every item that starts at or before it.
  auto place = std::upper_bound(items_.begin(), items_.end(), start,
                                [](double s, const Item& other) { return s < other.start; });
  items_.insert(place, std::move(item));
  if (child->service != nullptr) child->service->Remove(*child);
  // The child's delay is left out here: adding at 2 s with delay 0.5 and length 1 gives start 2.5,
  // lastAddedAt_ 2 and duration_ 3.5.
  lastAddedAt_ = std::max(0.0, at);
  duration_ = std::max(duration_, start + child->FullDuration());
}

void SequenceNode::AddInterval(double seconds) {
  lastAddedAt_ = duration_;
  duration_ += seconds;
}

// Odd yoyo cycles run backwards: shares 0.25 to 0.5 of a 4 s timeline become 3 s to 2 s.
void SequenceNode::RenderCycle(std::int64_t c, double f0, double f1, std::int64_t base, bool silent) {
  RenderTimeline(Timeline(c, f0) * duration_, Timeline(c, f1) * duration_, ChildBase(c, base), silent);
}

void SequenceNode::RenderTimeline(double t0, double t1, std::int64_t childBase, bool silent) {
  if (t1 >= t0) {
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      // Items are sorted by start, so the ones after this are not reached either.
      if (item.start > t1) break;
      const double target = item.duration > 0.0 ? std::min(1.0, (t1 - item.start) / item.duration) : 1.0;
      if (item.lastFrac == target) continue;
      item.lastFrac = target;
      item.node->GotoNested(target, childBase, silent);
      // A child's callback may have killed the sequence.
      if (killed) return;
    }
    return;
  }
  for (size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (item.lastFrac < 0.0) continue;
    // With start 1 and duration 2, t1 = 2 gives 0.5 and t1 = 0.5 clamps to 0.
    const double target = item.duration > 0.0 ? std::clamp((t1 - item.start) / item.duration, 0.0, 1.0)
                                              : (t1 <= item.start ? 0.0 : 1.0);
    if (item.lastFrac == target) continue;
    item.lastFrac = target;
    item.node->GotoNested(target, childBase, silent);
    if (killed) return;
  }
}

void SequenceNode::Rewind(std::int64_t childBase) {
  for (size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (item.lastFrac < 0.0) continue;
    item.node->GotoNested(0.0, childBase, true);
    item.lastFrac = -1.0;
  }
}

void SequenceNode::BeginCycle(std::int64_t previous, std::int64_t next, std::int64_t base) {
  switch (loopType) {
    case LoopType::Restart:
      Rewind(ChildBase(next, base));
      break;
    case LoopType::Incremental:
      // The children continue from where they are; their values add the change again.
      ResetChildren();
      break;
    case LoopType::Yoyo: {
      // One cycle later the timeline turns where it stopped; after skipped cycles it may have
      // to jump to the other end first.
      const double from = Timeline(previous, 1.0) * duration_;
      const double to = Timeline(next, 0.0) * duration_;
      // With duration_ 4, going from cycle 0 to 1 gives 4 and 4, so nothing moves; skipping from 0
      // to 2 gives 4 and 0.
      if (from != to) RenderTimeline(from, to, ChildBase(next, base), true);
      break;
    }
  }
}

void SequenceNode::JumpTo(std::int64_t c, double f, std::int64_t base) {
  const std::int64_t childBase = ChildBase(c, base);
  // Puts back items starting after the new position too, which the forward render below does not
  // visit.
  Rewind(childBase);
  SetProgress(c, f);
  RenderTimeline(0.0, Timeline(c, f) * duration_, childBase, true);
}

void SequenceNode::ResetChildren() {
  for (Item& item : items_) {
    item.lastFrac = -1.0;
    item.node->ResetState();
  }
}

void SequenceNode::MarkKilled() {
  TweenNode::MarkKilled();
  // Kill ignores a node with a parent, so children are marked directly and their onKill does not
  // run.
  for (Item& item : items_) item.node->MarkKilledFromParent();
}

}  // namespace engine::detail
