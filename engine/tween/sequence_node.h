#pragma once
// A sequence: child nodes placed on one timeline. Each item remembers how far it was shown
// in the current cycle (lastFrac, -1 before the timeline first reaches it), so a move of the
// timeline touches only the items it crosses: going forward in timeline order, going back in
// reverse order, so that for one target the earliest item is applied last.
#include <memory>
#include <vector>

#include "tween_node.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
 public:
  struct Item {
    double start = 0.0;     // seconds from the start of the timeline
    double duration = 0.0;  // seconds, the child's loops included
    std::shared_ptr<TweenNode> node;
    double lastFrac = -1.0;
  };

  double CycleDuration() const override { return duration_; }
  bool Alive() const override;
  void CountTargets(bool& any, bool& anyAlive) const override;

  // Places `child` at `at` seconds (plus the child's own delay). The caller checked that the
  // child may be placed.
  void Add(double at, const std::shared_ptr<TweenNode>& child);
  void AddInterval(double seconds);
  double duration() const { return duration_; }
  // Where the item or interval added last begins, seconds (where Join places the next one).
  double lastAddedAt() const { return lastAddedAt_; }

 protected:
  void RenderCycle(std::int64_t c, double f0, double f1, std::int64_t base, bool silent) override;
  void BeginCycle(std::int64_t previous, std::int64_t next, std::int64_t base) override;
  void JumpTo(std::int64_t c, double f, std::int64_t base) override;
  void ResetChildren() override;
  void MarkKilled() override;

 private:
  // Moves the timeline from t0 to t1 seconds.
  void RenderTimeline(double t0, double t1, std::int64_t childBase, bool silent);
  // Puts every item that was reached back to its start, last item first, silently.
  void Rewind(std::int64_t childBase);

  std::vector<Item> items_;
  double duration_ = 0.0;
  double lastAddedAt_ = 0.0;
};

}  // namespace engine::detail
