#pragma once
// A small listener list for input notifications. Listeners run in the order added, over a
// snapshot, so adding or removing one from inside a call is safe. A listener may carry an
// owner key so that everything one receiver subscribed can be removed at once.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::input {

template <class... Args>
class CallbackList {
 public:
  using Token = std::uint64_t;
  using Function = std::function<void(Args...)>;

  Token Add(Function fn, const void* owner = nullptr) {
    const Token token = ++lastToken_;
    entries_.push_back(Entry{token, owner, std::move(fn)});
    return token;
  }
  bool Remove(Token token) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  // Removes every listener added with this owner key; returns how many.
  std::size_t RemoveOwner(const void* owner) {
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return owner != nullptr && e.owner == owner; });
    return before - entries_.size();
  }
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      // Skip listeners removed by an earlier listener of this same call.
      const bool alive = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.token == e.token; });
      if (alive) e.fn(args...);
    }
  }

 private:
  struct Entry {
    Token token;
    const void* owner;
    Function fn;
  };
  std::vector<Entry> entries_;
  Token lastToken_ = 0;
};

}  // namespace engine::input
