/*
 * Keeps a table of registered enums by C++ type and looks up their members by name or by value.
 */
#include "engine/core/enum_names.h"

#include <map>

namespace engine {

const EnumMember* EnumInfo::FindName(std::string_view name) const {
  for (const auto& m : members) {
    // The match is exact, including case, and the first of several equal entries wins.
    if (m.name == name) return &m;
  }
  return nullptr;
}

const EnumMember* EnumInfo::FindValue(std::int64_t value) const {
  for (const auto& m : members) {
    if (m.value == value) return &m;
  }
  return nullptr;
}

namespace detail {
namespace {
std::map<std::type_index, EnumInfo>& Enums() {
  // Built on first use, so it is ready even when registration runs during static initialisation.
  static std::map<std::type_index, EnumInfo> enums;
  return enums;
}
}  // namespace

// Registering a type again replaces its entry. Adding other types does not move it, so pointers
// from FindEnumInfo stay valid.
void RegisterEnumInfo(std::type_index type, EnumInfo info) { Enums()[type] = std::move(info); }

const EnumInfo* FindEnumInfo(std::type_index type) {
  const auto it = Enums().find(type);
  return it == Enums().end() ? nullptr : &it->second;
}
}  // namespace detail

}  // namespace engine
