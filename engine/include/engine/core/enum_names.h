#pragma once
// Member names of enumerations used in texts, settings, saves and content.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

struct EnumMember {
  std::string name;
  std::int64_t value = 0;
};

struct EnumInfo {
  std::string typeName;
  std::vector<EnumMember> members;

  const EnumMember* FindName(std::string_view name) const;
  const EnumMember* FindValue(std::int64_t value) const;
};

namespace detail {
void RegisterEnumInfo(std::type_index type, EnumInfo info);
const EnumInfo* FindEnumInfo(std::type_index type);
}  // namespace detail

// Registers the members of E. Registering again replaces the list.
template <class E>
  requires std::is_enum_v<E>
void RegisterEnum(std::string typeName, std::vector<std::pair<std::string, E>> members) {
  EnumInfo info{std::move(typeName), {}};
  for (auto& [name, value] : members) info.members.push_back({std::move(name), static_cast<std::int64_t>(value)});
  detail::RegisterEnumInfo(std::type_index(typeid(E)), std::move(info));
}

template <class E>
  requires std::is_enum_v<E>
const EnumInfo* GetEnumInfo() {
  // Kept once found: a registered entry never moves (registering again replaces its contents).
  static std::atomic<const EnumInfo*> found{nullptr};
  const EnumInfo* info = found.load(std::memory_order_acquire);
  if (info == nullptr) {
    info = detail::FindEnumInfo(std::type_index(typeid(E)));
    if (info != nullptr) found.store(info, std::memory_order_release);
  }
  return info;
}

// The member's name, or its number when E or the value is not registered.
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  const auto raw = static_cast<std::int64_t>(value);
  if (const EnumInfo* info = GetEnumInfo<E>()) {
    if (const EnumMember* m = info->FindValue(raw)) return m->name;
  }
  return std::to_string(raw);
}

template <class E>
  requires std::is_enum_v<E>
std::optional<E> EnumFromName(std::string_view name) {
  if (const EnumInfo* info = GetEnumInfo<E>()) {
    if (const EnumMember* m = info->FindName(name)) return static_cast<E>(m->value);
  }
  return std::nullopt;
}

}  // namespace engine
