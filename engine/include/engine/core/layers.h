#pragma once
// Physics and render layers: 32 slots with names.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
 public:
  LayerTable();
  // -1 when no layer has the name.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const;
  // False for an index outside 0..31 or a name another layer already has.
  bool SetName(int layer, std::string name);
  std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, 32> names_;
};

// A set of layers as a bit mask. Authored as a number or a list of layer names (its field traits
// are in engine/core/type_registry.h).
struct LayerMask {
  std::uint32_t value = 0;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
  static int NameToLayer(std::string_view name);  // through the current runtime's table
  static std::string LayerToName(int layer);
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
  bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
