#pragma once
// Lists lent out for the length of a walk and kept for the next one, so walks that repeat
// (waking, deactivating or tearing down a tree) stop allocating once their lists have grown. A
// hook run during a walk may start another walk: each level of nesting has a list of its own.
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

template <class T>
class ScratchStack {
 public:
  // An empty list for the lease's lifetime; cleared when the lease ends, its storage kept.
  class Lease {
   public:
    explicit Lease(ScratchStack& stack) : stack_(stack), list_(stack.Take()) {}
    ~Lease() {
      list_.clear();
      --stack_.depth_;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() const { return list_; }
    std::vector<T>* operator->() const { return &list_; }

   private:
    ScratchStack& stack_;
    std::vector<T>& list_;
  };

 private:
  std::vector<T>& Take() {
    if (depth_ == lists_.size()) lists_.emplace_back();
    return lists_[depth_++];
  }
  std::deque<std::vector<T>> lists_;  // a deque keeps the lists lent out in place as it grows
  size_t depth_ = 0;
};

}  // namespace engine
