#pragma once
// The running set of one runtime: its root tweens in creation order, advanced in the frame
// phases (Fixed in each physics step, Normal after the routines, Late after LateUpdate).
// Internal to the tween module; the game uses engine/tween/tweens.h.
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "tween_node.h"

namespace engine {

class TweenService final : public RuntimeService {
 public:
  explicit TweenService(Runtime& runtime);
  ~TweenService() override;
  TweenService(const TweenService&) = delete;
  TweenService& operator=(const TweenService&) = delete;

  void Add(const std::shared_ptr<detail::TweenNode>& node);
  // Takes the node out of the running set (killed, completed or placed in a sequence).
  void Remove(detail::TweenNode& node);

  int KillAll();
  int Kill(const Object& target, bool complete);
  int Complete(const Object& target);
  bool IsTweening(const Object& target) const;
  int count() const { return static_cast<int>(roots_.size()); }

 private:
  void Update(UpdateType type);
  std::vector<std::shared_ptr<detail::TweenNode>> WithTarget(const Object& target) const;

  Runtime& runtime_;
  std::vector<std::shared_ptr<detail::TweenNode>> roots_;
  std::vector<detail::TweenNode*> dueScratch_;  // the storage of a pass's snapshot
  // Nodes that left the running set during a pass, kept alive until the outermost pass ends.
  std::vector<std::shared_ptr<detail::TweenNode>> parked_;
  int passes_ = 0;  // passes running now (a callback may start one inside another)
  std::uint64_t nextSerial_ = 1;
  int fixedCallback_ = 0;
  int normalCallback_ = 0;
  int lateCallback_ = 0;
};

// The running set of the current runtime (made on first use).
TweenService& CurrentTweenService();

}  // namespace engine
