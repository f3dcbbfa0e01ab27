#pragma once
// AsyncOperationHandle<T>: the handle of a load that completes later (a localized text or asset
// fetched asynchronously). Copies share the operation. A completion callback added before the
// operation finishes runs when it does, in the order added; one added to a finished handle runs
// at once. Release() ends the handle: it becomes invalid for every copy and a completion still
// pending never runs. Operations complete on the main thread, at a frame step, never inside the
// call that started them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine::localization {

enum class AsyncOperationStatus { None, Succeeded, Failed };

template <class T>
class AsyncOperationHandle {
 public:
  using Callback = std::function<void(AsyncOperationHandle<T>)>;

  AsyncOperationHandle() = default;

  // A pending operation; Succeed or Fail ends it (the owner of the load calls these).
  static AsyncOperationHandle Pending() {
    AsyncOperationHandle h;
    h.state_ = std::make_shared<State>();
    return h;
  }

  bool IsValid() const { return state_ && !state_->released; }
  bool IsDone() const { return IsValid() && state_->status != AsyncOperationStatus::None; }
  AsyncOperationStatus Status() const { return IsValid() ? state_->status : AsyncOperationStatus::None; }
  // The loaded value (its default until the operation succeeds).
  const T& Result() const {
    static const T empty{};
    return IsValid() ? state_->result : empty;
  }
  const std::string& errorMessage() const {
    static const std::string none;
    return IsValid() ? state_->error : none;
  }

  ListenerToken AddCompleted(Callback callback) {
    if (!IsValid() || !callback) return {};
    if (IsDone()) {
      callback(*this);
      return {};
    }
    const ListenerToken token{detail::NextListenerId()};
    state_->callbacks.push_back({token.id, std::move(callback)});
    return token;
  }
  bool RemoveCompleted(ListenerToken token) {
    if (!state_) return false;
    return std::erase_if(state_->callbacks, [&](const Entry& e) { return e.id == token.id; }) > 0;
  }

  void Release() {
    if (!state_) return;
    state_->released = true;
    state_->callbacks.clear();
  }

  void Succeed(T result) { Finish(AsyncOperationStatus::Succeeded, std::move(result), {}); }
  void Fail(std::string message) { Finish(AsyncOperationStatus::Failed, T{}, std::move(message)); }

  friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) { return a.state_ == b.state_; }

 private:
  struct Entry {
    std::uint64_t id;
    Callback callback;
  };
  struct State {
    AsyncOperationStatus status = AsyncOperationStatus::None;
    T result{};
    std::string error;
    bool released = false;
    std::vector<Entry> callbacks;
  };

  void Finish(AsyncOperationStatus status, T result, std::string error) {
    if (!state_ || state_->released || state_->status != AsyncOperationStatus::None) return;
    state_->status = status;
    state_->result = std::move(result);
    state_->error = std::move(error);
    const auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (const auto& e : callbacks) {
      if (state_->released) break;  // a callback released the handle
      e.callback(*this);
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine::localization
