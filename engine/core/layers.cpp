/*
 * Maps between layer names and the 32 bit positions of a layer mask. LayerTable holds the names,
 * the static LayerMask functions forward to the current runtime's table, and the field traits read
 * and write masks as JSON.
 */
#include "engine/core/layers.h"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine {

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i) {
    if (names_[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
  static const std::string empty;
  if (layer < 0 || layer > 31) return empty;
  return names_[static_cast<size_t>(layer)];
}

bool LayerTable::SetName(int layer, std::string name) {
  if (layer < 0 || layer > 31) return false;
  const int existing = NameToLayer(name);
  // Keeps names unique. Renaming a layer to its present name passes, and several layers may be
  // cleared, as an empty name is not found.
  if (existing >= 0 && existing != layer) return false;
  names_[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

// Unknown names are skipped. "Default" and "UI" give bits 0 and 5, a mask of 33.
std::uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (const auto n : names) {
    const int layer = NameToLayer(n);
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

int LayerMask::NameToLayer(std::string_view name) { return Runtime::Get().layers().NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return Runtime::Get().layers().LayerToName(layer); }
std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return Runtime::Get().layers().GetMask(names);
}

Status FieldTraits<LayerMask>::Read(LayerMask& v, const Json& j, ReadContext&) {
  if (j.is_number_integer()) {
    // Keeps the low 32 bits, so -1 reads as a mask with every bit set.
    v.value = static_cast<std::uint32_t>(j.get<std::int64_t>());
    return Status::Ok();
  }
  if (!j.is_array()) {
    return Status::Fail("expected LayerMask (a number or a list of layer names), got " + detail::JsonKindName(j));
  }
  Runtime* runtime = Runtime::Current();
  std::uint32_t mask = 0;
  for (const auto& item : j) {
    if (!item.is_string()) return Status::Fail("expected a layer name, got " + detail::JsonKindName(item));
    // With no current runtime there is no table to ask, so a name fails as unknown.
    const int layer = runtime != nullptr ? runtime->layers().NameToLayer(item.get<std::string>()) : -1;
    if (layer < 0) return Status::Fail("unknown layer '" + item.get<std::string>() + "'");
    mask |= 1u << layer;
  }
  // Assigned only once every name has resolved; a failed read leaves v untouched.
  v.value = mask;
  return Status::Ok();
}

void FieldTraits<LayerMask>::Write(const LayerMask& v, const ReadContext*, Json& out) { out = v.value; }

}  // namespace engine
