/*
 * Turns the collider pairs observed in a physics step into enter, stay and exit reports by
 * comparing them with the previous step. A step runs BeginStep, then the Observe calls, then
 * EndStep, which sorts the pairs, fills the report and keeps the lists for next time. FindEnter
 * can then look up the new collisions.
 */
#include "contact_tracker.h"

#include <algorithm>
#include <utility>

namespace engine::physics {

ContactTracker::Pair ContactTracker::Ordered(PartKey a, PartKey b) {
  if (b.id < a.id) std::swap(a, b);
  return {a, b};
}

void ContactTracker::SortUnique(std::vector<Pair>& pairs) {
  std::sort(pairs.begin(), pairs.end());
  // A pair may be observed several times in a step; sorting puts the repeats side by side so that
  // unique leaves one.
  pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
              pairs.end());
}

void ContactTracker::BeginStep() {
  triggers_.clear();
  touches_.clear();
}

void ContactTracker::ObserveTrigger(PartKey a, PartKey b) {
  if (a.id != b.id) triggers_.push_back(Ordered(a, b));
}

void ContactTracker::ObserveTouch(PartKey a, PartKey b) {
  if (a.id != b.id) touches_.push_back(Ordered(a, b));
}

void ContactTracker::Forget(std::uint64_t id) {
  const auto involves = [id](const Pair& p) { return p.a.id == id || p.b.id == id; };
  // Erasing keeps the remaining order, so the previous lists stay sorted as EndStep needs.
  std::erase_if(previousTriggers_, involves);
  std::erase_if(previousTouches_, involves);
  std::erase_if(triggers_, involves);
  std::erase_if(touches_, involves);
}

void ContactTracker::EndStep(StepReport& out) {
  out.triggers.clear();
  out.collisionEnters.clear();

  SortUnique(triggers_);
  std::vector<TriggerReport>& stays = stays_;
  std::vector<TriggerReport>& exits = exits_;
  stays.clear();
  exits.clear();
  // Both lists are sorted: walk them together.
  size_t i = 0, j = 0;
  // With previous pairs 1-2 and 1-3 and current pairs 1-3 and 2-4, the walk yields exit 1-2, stay
  // 1-3 and enter 2-4.
  while (i < triggers_.size() || j < previousTriggers_.size()) {
    if (j == previousTriggers_.size() || (i < triggers_.size() && triggers_[i] < previousTriggers_[j])) {
      out.triggers.push_back({TriggerPhase::Enter, triggers_[i].a, triggers_[i].b});
      ++i;
    } else if (i == triggers_.size() || previousTriggers_[j] < triggers_[i]) {
      exits.push_back({TriggerPhase::Exit, previousTriggers_[j].a, previousTriggers_[j].b});
      ++j;
    } else {
      stays.push_back({TriggerPhase::Stay, triggers_[i].a, triggers_[i].b});
      ++i;
      ++j;
    }
  }
  out.triggers.insert(out.triggers.end(), stays.begin(), stays.end());
  out.triggers.insert(out.triggers.end(), exits.begin(), exits.end());
  // The sorted list becomes the baseline for the next step, and the old buffer is reused once
  // BeginStep clears it.
  std::swap(previousTriggers_, triggers_);

  SortUnique(touches_);
  for (const Pair& p : touches_) {
    // Only pairs absent from the last step are reported; touches that go on or end produce
    // nothing.
    if (!std::binary_search(previousTouches_.begin(), previousTouches_.end(), p)) {
      CollisionReport r;
      r.a = p.a;
      r.b = p.b;
      out.collisionEnters.push_back(std::move(r));
    }
  }
  std::swap(previousTouches_, touches_);
}

CollisionReport* ContactTracker::FindEnter(StepReport& out, PartKey a, PartKey b, bool& towardA) {
  towardA = a.id < b.id;
  const Pair key = Ordered(a, b);
  auto& list = out.collisionEnters;
  // The binary search relies on EndStep having added the reports in sorted pair order, so the list
  // must not be reordered before this call.
  const auto it = std::lower_bound(list.begin(), list.end(), key, [](const CollisionReport& r, const Pair& k) {
    return r.a.id != k.a.id ? r.a.id < k.a.id : r.b.id < k.b.id;
  });
  if (it == list.end() || it->a.id != key.a.id || it->b.id != key.b.id) return nullptr;
  return &*it;
}

}  // namespace engine::physics
