#include "tween_service.h"

#include <algorithm>

namespace engine {

TweenService::TweenService(Runtime& runtime) : runtime_(runtime) {
  fixedCallback_ = runtime_.AddPhaseCallback(FramePhase::FixedStep, [this] { Update(UpdateType::Fixed); });
  normalCallback_ = runtime_.AddPhaseCallback(FramePhase::AfterRoutines, [this] { Update(UpdateType::Normal); });
  lateCallback_ = runtime_.AddPhaseCallback(FramePhase::LateUpdate, [this] { Update(UpdateType::Late); });
}

TweenService::~TweenService() {
  runtime_.RemovePhaseCallback(fixedCallback_);
  runtime_.RemovePhaseCallback(normalCallback_);
  runtime_.RemovePhaseCallback(lateCallback_);
  // The tweens go without callbacks: the objects they would touch are already gone.
  for (auto& node : roots_) node->service = nullptr;
  roots_.clear();
}

void TweenService::Add(const std::shared_ptr<detail::TweenNode>& node) {
  node->service = this;
  node->serial = nextSerial_++;
  roots_.push_back(node);
}

void TweenService::Remove(detail::TweenNode& node) {
  if (node.service != this) return;
  node.service = nullptr;
  const auto it = std::find_if(roots_.begin(), roots_.end(),
                               [&node](const std::shared_ptr<detail::TweenNode>& n) { return n.get() == &node; });
  if (it == roots_.end()) return;
  // A pass holds plain pointers to its nodes: one leaving the set now lives until the pass ends.
  if (passes_ > 0) parked_.push_back(std::move(*it));
  roots_.erase(it);
}

void TweenService::Update(UpdateType type) {
  const TimeState& t = runtime_.time();
  double gameDelta = static_cast<double>(t.deltaTime);
  double realDelta = static_cast<double>(t.unscaledDeltaTime);
  if (type == UpdateType::Fixed) {
    gameDelta = static_cast<double>(t.fixedDeltaTime);
    realDelta = gameDelta;
  }
  // A snapshot: callbacks may add and kill tweens. Tweens made during this pass first advance
  // in the next pass of their phase; a tween killed during it stays alive (parked_) until the
  // outermost pass ends. Its storage is kept from pass to pass (a pass started from a callback
  // gets a list of its own).
  std::vector<detail::TweenNode*> due = std::move(dueScratch_);
  due.clear();
  for (const auto& node : roots_) {
    if (node->updateType == type) due.push_back(node.get());
  }
  ++passes_;
  for (detail::TweenNode* node : due) {
    if (node->killed || node->service != this) continue;
    if (!node->Alive()) {
      node->StopSilently();
      continue;
    }
    if (node->paused) continue;
    const double dt = node->ignoreTimeScale ? realDelta : gameDelta;
    if (dt > 0.0) node->Advance(dt);
  }
  --passes_;
  due.clear();
  dueScratch_ = std::move(due);
  if (passes_ == 0 && !parked_.empty()) {
    std::vector<std::shared_ptr<detail::TweenNode>> leaving;
    leaving.swap(parked_);  // their destruction may kill more tweens
  }
}

int TweenService::KillAll() {
  const std::vector<std::shared_ptr<detail::TweenNode>> all = roots_;
  int killed = 0;
  for (const auto& node : all) {
    if (node->killed || node->service != this) continue;
    node->Kill(true);
    ++killed;
  }
  return killed;
}

std::vector<std::shared_ptr<detail::TweenNode>> TweenService::WithTarget(const Object& target) const {
  std::vector<std::shared_ptr<detail::TweenNode>> out;
  for (const auto& node : roots_) {
    if (node->targetObject() == &target) out.push_back(node);
  }
  return out;
}

int TweenService::Kill(const Object& target, bool complete) {
  int count = 0;
  for (const auto& node : WithTarget(target)) {
    if (node->killed || node->service != this) continue;
    if (complete) node->Complete();
    if (!node->CompletePending()) node->Kill(true);  // nothing when Complete already removed it
    ++count;
  }
  return count;
}

int TweenService::Complete(const Object& target) {
  int count = 0;
  for (const auto& node : WithTarget(target)) {
    if (node->killed || node->service != this) continue;
    node->Complete();
    ++count;
  }
  return count;
}

bool TweenService::IsTweening(const Object& target) const {
  return std::any_of(roots_.begin(), roots_.end(),
                     [&target](const auto& node) { return !node->killed && node->targetObject() == &target; });
}

TweenService& CurrentTweenService() { return Runtime::Get().Service<TweenService>(); }

}  // namespace engine
