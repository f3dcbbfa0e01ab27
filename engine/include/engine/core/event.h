#pragma once
// Event<Args...>: listeners are called in the order added, over a snapshot, so adding or
// removing listeners during a call is safe. A listener bound to an owner object is skipped and
// pruned once the owner is destroyed. Authored listeners (from content: a target object and one
// of its registered operations) are kept apart from run-time ones: RemoveAllListeners clears the
// run-time ones only, and copying an event (instantiating a template) copies the authored ones.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/json_value.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {

struct ListenerToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
std::uint64_t NextListenerId();

// Identity of (owner, member function) for removal by the same pair.
struct MemberKey {
  const void* owner = nullptr;
  std::type_index type = std::type_index(typeid(void));
  std::array<unsigned char, 32> bytes{};
  bool operator==(const MemberKey& o) const { return owner == o.owner && type == o.type && bytes == o.bytes; }
};

template <class T, class M>
MemberKey MakeMemberKey(const T* owner, M method) {
  static_assert(sizeof(M) <= 32);
  MemberKey key;
  key.owner = owner;
  key.type = std::type_index(typeid(M));
  std::memcpy(key.bytes.data(), &method, sizeof(M));
  return key;
}
}  // namespace detail

// A listener authored in content: call `operation` on `target` (with an optional argument).
struct AuthoredListener {
  Ref<Object> target;
  std::string operation;
  JsonValue argument;  // null: no argument
};

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event& other) : authored_(other.authored_) {}
  Event& operator=(const Event& other) {
    if (this != &other) authored_ = other.authored_;
    return *this;
  }

  ListenerToken AddListener(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr, {}); }

  // Skipped and pruned once `owner` is destroyed.
  ListenerToken AddListener(const Object& owner, std::function<void(Args...)> fn) {
    return Add(std::move(fn), owner.liveness(), {});
  }

  template <class T>
    requires std::is_base_of_v<Object, T>
  ListenerToken AddListener(T* owner, void (T::*method)(Args...)) {
    return Add([owner, method](Args... args) { (owner->*method)(args...); }, owner->liveness(),
               detail::MakeMemberKey(owner, method));
  }

  bool RemoveListener(ListenerToken token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if ((*it)->id == token.id) {
        (*it)->removed = true;
        listeners_.erase(it);
        return true;
      }
    }
    return false;
  }

  template <class T>
  bool RemoveListener(T* owner, void (T::*method)(Args...)) {
    const detail::MemberKey key = detail::MakeMemberKey(owner, method);
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if ((*it)->key && *(*it)->key == key) {
        (*it)->removed = true;
        listeners_.erase(it);
        return true;
      }
    }
    return false;
  }

  // Clears the run-time listeners; authored ones stay.
  void RemoveAllListeners() {
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
  }

  void AddAuthoredListener(AuthoredListener listener) { authored_.push_back(std::move(listener)); }
  const std::vector<AuthoredListener>& authoredListeners() const { return authored_; }
  std::vector<AuthoredListener>& authoredListeners() { return authored_; }

  // Run-time listeners whose owner is still alive.
  size_t listenerCount() const {
    size_t n = 0;
    for (const auto& l : listeners_) n += l->OwnerAlive() ? 1 : 0;
    return n;
  }

  // Authored listeners first (as the content lists them), then run-time ones in the order added.
  void Invoke(Args... args) {
    if (!authored_.empty()) {
      const auto authored = authored_;
      for (const auto& a : authored) {
        if (Object* target = a.target.GetObject()) {
          InvokeOperation(*target, a.operation, a.argument.is_null() ? nullptr : &a.argument.get());
        }
      }
    }
    if (listeners_.empty()) return;
    const auto snapshot = listeners_;
    bool prune = false;
    for (const auto& l : snapshot) {
      if (l->removed) continue;
      if (!l->OwnerAlive()) {
        prune = true;
        continue;
      }
      l->fn(args...);
    }
    if (prune) {
      std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !l->OwnerAlive(); });
    }
  }

 private:
  struct Listener {
    std::uint64_t id = 0;
    std::function<void(Args...)> fn;
    std::shared_ptr<detail::Liveness> owner;  // null: not bound to an owner
    std::optional<detail::MemberKey> key;
    bool removed = false;
    bool OwnerAlive() const { return !owner || owner->object != nullptr; }
  };

  ListenerToken Add(std::function<void(Args...)> fn, std::shared_ptr<detail::Liveness> owner,
                    std::optional<detail::MemberKey> key) {
    auto l = std::make_shared<Listener>();
    l->id = detail::NextListenerId();
    l->fn = std::move(fn);
    l->owner = std::move(owner);
    l->key = key;
    listeners_.push_back(l);
    return {l->id};
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  std::vector<AuthoredListener> authored_;
};

namespace detail {
// The authored listeners of any event, read from and written to content (event.cpp).
Status ReadAuthoredListeners(std::vector<AuthoredListener>& listeners, const Json& j, ReadContext& ctx);
void WriteAuthoredListeners(const std::vector<AuthoredListener>& listeners, const ReadContext* ctx, Json& out);
}  // namespace detail

// Authored as a list of {"target": <reference>, "operation": "Name", "argument": <value>}.
template <class... Args>
struct FieldTraits<Event<Args...>> {
  static constexpr bool kHasRefs = true;
  static std::string Name() { return "Event"; }
  static Status Read(Event<Args...>& v, const Json& j, ReadContext& ctx) {
    return detail::ReadAuthoredListeners(v.authoredListeners(), j, ctx);
  }
  static void Write(const Event<Args...>& v, const ReadContext* ctx, Json& out) {
    detail::WriteAuthoredListeners(v.authoredListeners(), ctx, out);
  }
  static void Copy(Event<Args...>& dst, const Event<Args...>& src) { dst = src; }
  static void VisitRefs(Event<Args...>& v, const RefVisitor& visit) {
    for (auto& a : v.authoredListeners()) visit(a.target);
  }
};

}  // namespace engine
