#pragma once
// A material: a data asset with the colour properties its shader declares, by name.
// Property names are interned into process-wide ids (Shader::PropertyToID) so code can look
// them up once and keep the id in a static.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"

namespace engine {

namespace Shader {
// The same name always gives the same id in one process; ids start at 1 in first-use order.
int PropertyToID(std::string_view propertyName);
// The name an id was made from; empty for an unknown id.
const std::string& PropertyName(int id);
}  // namespace Shader

// One colour property as authored: {"name": "_BaseColor", "value": [r, g, b, a]}.
struct MaterialColorProperty {
  std::string name;
  Color value = Color::white();
  static void Reflect(TypeBuilder<MaterialColorProperty>& t);
};

class Material final : public DataAsset {
 public:
  std::string shader;  // the shader's name, for authors; the property list is what counts
  std::vector<MaterialColorProperty> colors;

  static void Reflect(TypeBuilder<Material>& t);

  // Whether the shader declares the property.
  bool HasProperty(std::string_view propertyName) const;
  bool HasProperty(int propertyId) const;
  bool HasColor(std::string_view propertyName) const { return HasProperty(propertyName); }
  bool HasColor(int propertyId) const { return HasProperty(propertyId); }
  // Sets a declared property; false (and nothing changes) when the shader has no such property.
  bool SetColor(std::string_view propertyName, Color value);
  bool SetColor(int propertyId, Color value);
  // The property's colour; black for an undeclared property.
  Color GetColor(std::string_view propertyName) const;
  Color GetColor(int propertyId) const;

  // Declares a colour property (materials made in code, tests).
  void AddColorProperty(std::string propertyName, Color value);

 private:
  const MaterialColorProperty* Find(std::string_view propertyName) const;
  MaterialColorProperty* Find(std::string_view propertyName);
};

}  // namespace engine
