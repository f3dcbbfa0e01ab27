#pragma once
// dynamic_cast<T*> of a component, remembered per dynamic type. A search over every component
// of the world (FindObjectsOfType) meets a few dozen types thousands of times, and the answer
// (not a T, or where the T sits inside the object) depends on the object's most-derived type
// only: every object of one type has the same layout. Components in the world are complete
// objects (added after their constructor, freed after leaving their object), so typeid names
// that type.
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
  if (c == nullptr) return nullptr;
  constexpr std::ptrdiff_t kNotAT = -1;
  // Byte offset of the T inside an object of each type (kNotAT: not a T); per thread, so no
  // lock is needed.
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  char* const base = reinterpret_cast<char*>(c);
  const auto [it, added] = offsets.try_emplace(&typeid(*c), kNotAT);
  if (added) {
    T* found = dynamic_cast<T*>(c);
    if (found == nullptr) return nullptr;
    it->second = reinterpret_cast<char*>(found) - base;
    return found;
  }
  return it->second == kNotAT ? nullptr : reinterpret_cast<T*>(base + it->second);
}

}  // namespace engine
