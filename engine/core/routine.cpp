/*
 * Runs coroutines on behalf of components. Start lists an entry and runs the routine to its first
 * wait; SetWait notes in the entry what it waits for, and three passes at different points of the
 * frame resume those that are due. Awaiting a Routine moves the entry's leaf to the child, and the
 * child's end moves it back to the parent. Ended entries are only marked as removed, and Compact
 * frees them before and after a pass, so indexes hold during the loop.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace detail {
// One started routine together with the routines it awaits. The scheduler holds it by pointer, so
// its address stays good when the list grows, which the promises' entry pointers rely on.
struct RoutineEntry {
  std::uint64_t id = 0;
  Runtime* runtime = nullptr;
  const Component* owner = nullptr;
  // Tells whether the owner still exists without touching the owner pointer, which may dangle by
  // then.
  std::shared_ptr<Liveness> ownerLive;
  Routine::Handle root;
  // The innermost coroutine, the one to resume; equal to root while nothing is awaited.
  std::coroutine_handle<> leaf;
  std::string invokeName;
  WaitKind kind = WaitKind::None;
  // Measured on the game clock or the real-time clock, depending on kind.
  double until = 0.0;
  std::function<bool()> predicate;
  int setFrame = 0;
  std::uint64_t setStep = 0;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  bool removed = false;
};

void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate) {
  RoutineEntry* e = h.promise().entry;
  if (e == nullptr) return;
  const TimeState& t = e->runtime->time();
  e->kind = kind;
  // The frame and step of the wait are kept so that a pass can tell an older wait from one set
  // just now.
  e->setFrame = t.frameCount;
  e->setStep = t.physicsSteps;
  e->predicate = std::move(predicate);
  e->until = kind == WaitKind::GameSeconds   ? t.time + seconds
             : kind == WaitKind::RealSeconds ? t.realtimeSinceStartup + seconds
                                             : 0.0;
}
}  // namespace detail

// Only logs. The coroutine then goes to its final suspend point, so an awaiting parent carries on
// as after a normal end.
void Routine::promise_type::unhandled_exception() { LogError("A routine stopped on an exception"); }

// A child hands control straight back to its parent. A root has none, so it marks the entry
// finished and returns a no-op handle, which brings control back to Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    if (p.entry != nullptr) p.entry->leaf = p.parent;
    return p.parent;
  }
  if (p.entry != nullptr) p.entry->finished = true;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held so far must go first, or it would leak.
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The child joins its parent's entry, becomes the leaf and starts at once, as the returned handle
// is resumed next.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.entry = parent.promise().entry;
  child.parent = parent;
  if (child.entry != nullptr) child.entry->leaf = handle_;
  return handle_;
}

// ---------------------------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(Runtime& runtime) : runtime_(runtime) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string invokeName) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  auto entry = std::make_unique<detail::RoutineEntry>();
  entry->id = nextId_++;
  entry->runtime = &runtime_;
  entry->owner = &owner;
  entry->ownerLive = owner.liveness();
  entry->root = h;
  entry->leaf = h;
  entry->invokeName = std::move(invokeName);
  h.promise().entry = entry.get();
  detail::RoutineEntry& ref = *entry;
  entries_.push_back(std::move(entry));
  // Resume runs the first segment inside Start, so the routine may already have finished when the
  // caller gets this handle.
  const RoutineHandle handle{ref.id};
  Resume(ref);
  return handle;
}

void RoutineScheduler::Resume(detail::RoutineEntry& e) {
  if (e.removed || e.finished) return;
  // Cleared first: a segment that sets no new wait must not be resumed again on the strength of
  // the old one.
  e.kind = detail::WaitKind::None;
  e.running = true;
  e.leaf.resume();
  e.running = false;
  if (e.finished || e.stopRequested) {
    // Destroying the root is enough: awaited Routine objects in its frame destroy their own
    // handles. The entry stays listed until Compact.
    e.root.destroy();
    e.removed = true;
    dirty_ = true;
  }
}

namespace {
// A coroutine may not be destroyed while it executes, so one that stops itself is only flagged and
// Resume destroys it afterwards.
void StopEntry(detail::RoutineEntry& e, bool& dirty) {
  if (e.removed) return;
  if (e.running) {
    e.stopRequested = true;  // destroyed once its current segment returns
    return;
  }
  e.root.destroy();
  e.removed = true;
  dirty = true;
}
}  // namespace

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  for (auto& e : entries_) {
    if (e->id == handle.id) StopEntry(*e, dirty_);
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_) {
    if (e->owner == &owner) StopEntry(*e, dirty_);
  }
}

// An empty name stops all of the owner's invokes. Routines started without an invoke name are left
// alone.
void RoutineScheduler::StopInvokes(const Component& owner, std::string_view name) {
  for (auto& e : entries_) {
    if (e->owner == &owner && !e->invokeName.empty() && (name.empty() || e->invokeName == name)) StopEntry(*e, dirty_);
  }
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return !e->removed && !e->stopRequested && e->owner == &owner && !e->invokeName.empty() &&
           (name.empty() || e->invokeName == name);
  });
}

// False as soon as a stop is requested, even while the last segment is still executing.
bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->removed && !e->stopRequested; });
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
}

bool RoutineScheduler::Due(const detail::RoutineEntry& e) const {
  constexpr double kSlack = 1e-6;  // seconds; absorbs float steps that sum just short of a wait
  const TimeState& t = runtime_.time();
  // A wait ends in a later frame than it was set in, so even a wait of zero seconds costs one
  // frame.
  if (t.frameCount <= e.setFrame) return false;
  switch (e.kind) {
    case detail::WaitKind::NextFrame: return true;
    // A wait of 0.5 s set at time 2.0 is due at 2.4999995, since the slack lifts that past 2.5.
    case detail::WaitKind::GameSeconds: return t.time + kSlack >= e.until;
    case detail::WaitKind::RealSeconds: return t.realtimeSinceStartup + kSlack >= e.until;
    case detail::WaitKind::Until: return !e.predicate || e.predicate();
    // Physics-step and end-of-frame waits have passes of their own.
    default: return false;
  }
}

void RoutineScheduler::ResumePhysicsStep(std::uint64_t completedSteps) {
  Compact();
  // The count is fixed up front: routines started during the pass are appended behind it and have
  // already run their first segment.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    detail::RoutineEntry& e = *entries_[i];
    // A wait set while 5 steps were complete resumes when 6 is passed in. One set during that pass
    // holds 6 and waits for 7.
    if (e.removed || e.kind != detail::WaitKind::PhysicsStep || completedSteps <= e.setStep) continue;
    if (e.ownerLive->object == nullptr) {
      StopEntry(e, dirty_);
      continue;
    }
    Resume(e);
  }
  Compact();
}

void RoutineScheduler::ResumeFrame() {
  Compact();
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    detail::RoutineEntry& e = *entries_[i];
    if (e.removed) continue;
    if (e.ownerLive->object == nullptr) {
      StopEntry(e, dirty_);
      continue;
    }
    if (Due(e)) Resume(e);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  Compact();
  const size_t n = entries_.size();
  const int frame = runtime_.time().frameCount;
  for (size_t i = 0; i < n; ++i) {
    detail::RoutineEntry& e = *entries_[i];
    // Unlike Due, this accepts a wait set in the current frame. A routine that waits for the end
    // of frame again from here has had its turn and resumes next frame.
    if (e.removed || e.kind != detail::WaitKind::EndOfFrame || e.setFrame > frame) continue;
    if (e.ownerLive->object == nullptr) {
      StopEntry(e, dirty_);
      continue;
    }
    Resume(e);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  std::erase_if(entries_, [](const auto& e) { return e->removed; });
  dirty_ = false;
}

void RoutineScheduler::StopEverything() {
  for (auto& e : entries_) {
    if (!e->removed && !e->running) {
      e->root.destroy();
      e->removed = true;
    }
  }
  entries_.clear();
  dirty_ = false;
}

}  // namespace engine
