/*
 * Keeps a material's colours by property name and hands out integer ids for those names. The ids
 * come from one table shared by all materials, while each material searches its own list of
 * colours. The overloads that take an id turn it back into a name first, so both forms end in the
 * same search.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/core/type_registry.h"

namespace engine {

namespace {
// Append-only: an id never changes meaning, so statics holding ids stay valid across runtimes.
struct PropertyTable {
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names{std::string()};  // index 0: no property
};
// Built on first use, so initializers of statics in other files can already ask for ids.
PropertyTable& Table() {
  static PropertyTable table;
  return table;
}
}  // namespace

namespace Shader {
int PropertyToID(std::string_view propertyName) {
  PropertyTable& t = Table();
  if (auto it = t.ids.find(propertyName); it != t.ids.end()) return it->second;
  // The next free index is the id: the first name gets 1, as entry 0 is taken from the start.
  const int id = static_cast<int>(t.names.size());
  t.names.emplace_back(propertyName);
  t.ids.emplace(std::string(propertyName), id);
  return id;
}

const std::string& PropertyName(int id) {
  const PropertyTable& t = Table();
  // An unknown id yields entry 0, whose empty name Find rejects, so it behaves as a missing
  // property.
  if (id <= 0 || id >= static_cast<int>(t.names.size())) return t.names.front();
  return t.names[static_cast<size_t>(id)];
}
}  // namespace Shader

const MaterialColorProperty* Material::Find(std::string_view propertyName) const {
  if (propertyName.empty()) return nullptr;
  for (const auto& p : colors) {
    if (p.name == propertyName) return &p;
  }
  return nullptr;
}

MaterialColorProperty* Material::Find(std::string_view propertyName) {
  if (propertyName.empty()) return nullptr;
  for (auto& p : colors) {
    if (p.name == propertyName) return &p;
  }
  return nullptr;
}

bool Material::HasProperty(std::string_view propertyName) const { return Find(propertyName) != nullptr; }
bool Material::HasProperty(int propertyId) const { return HasProperty(Shader::PropertyName(propertyId)); }

// Never adds a property: false means the material lacks it and nothing changed.
bool Material::SetColor(std::string_view propertyName, Color value) {
  MaterialColorProperty* p = Find(propertyName);
  if (p == nullptr) return false;
  p->value = value;
  return true;
}
bool Material::SetColor(int propertyId, Color value) { return SetColor(Shader::PropertyName(propertyId), value); }

Color Material::GetColor(std::string_view propertyName) const {
  const MaterialColorProperty* p = Find(propertyName);
  // A missing property reads as black; HasProperty tells it from a real black.
  return p != nullptr ? p->value : Color::black();
}
Color Material::GetColor(int propertyId) const { return GetColor(Shader::PropertyName(propertyId)); }

void Material::AddColorProperty(std::string propertyName, Color value) {
  if (MaterialColorProperty* p = Find(propertyName)) {
    p->value = value;
    return;
  }
  // Growing the list can move its entries, so a pointer from Find must not be kept across this
  // call.
  colors.push_back({std::move(propertyName), value});
}

void MaterialColorProperty::Reflect(TypeBuilder<MaterialColorProperty>& t) {
  t.Field("name", &MaterialColorProperty::name);
  t.Field("value", &MaterialColorProperty::value);
}

void Material::Reflect(TypeBuilder<Material>& t) {
  t.Field("shader", &Material::shader);
  t.Field("colors", &Material::colors);
}

}  // namespace engine
