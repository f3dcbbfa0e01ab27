#pragma once
// The originals of a copied tree of objects and their copies (an instantiation, a template's
// instance in a scene): filled while the tree is copied, then used to point each copy's
// references at the copies of what they named. A sorted vector: one allocation where a map
// made one a node, and the lookups come only after every copy is made.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_info.h"

namespace engine::detail {

class CopyMap {
 public:
  // Each original is added once.
  void Add(const Object* original, Object* copy) { entries_.emplace_back(original, copy); }
  void AddComponent(const Component* original, Component* copy, const TypeInfo& type) {
    Add(original, copy);
    components_.emplace_back(copy, &type);
  }

  // Points every reference held by a copied component at the copy of its target, where its
  // target was copied too; references to anything else stay.
  void RemapReferences() {
    const std::less<const Object*> before;
    std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) { return before(a.first, b.first); });
    for (const auto& [component, type] : components_) {
      VisitFieldRefs(*type, static_cast<void*>(static_cast<Object*>(component)), [&](RefBase& ref) {
        const Object* target = ref.GetObject();
        const auto it = std::lower_bound(entries_.begin(), entries_.end(), target,
                                         [&](const Entry& e, const Object* key) { return before(e.first, key); });
        if (it != entries_.end() && it->first == target) ref.SetObject(it->second);
      });
    }
  }

 private:
  using Entry = std::pair<const Object*, Object*>;
  std::vector<Entry> entries_;
  std::vector<std::pair<Component*, const TypeInfo*>> components_;
};

}  // namespace engine::detail
