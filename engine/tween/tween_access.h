#pragma once
// Between the public handles and the nodes behind them. Internal to the tween module.
#include <memory>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "tween_node.h"

namespace engine {

struct TweenAccess {
  static Tween MakeTween(const std::shared_ptr<detail::TweenNode>& node) { return Tween(node); }
  static Sequence MakeSequence(const std::shared_ptr<detail::TweenNode>& node) { return Sequence(node); }
  static std::shared_ptr<detail::TweenNode> Node(const Tween& tween) { return tween.node(); }
};

}  // namespace engine
