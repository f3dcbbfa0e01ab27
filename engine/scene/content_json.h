#pragma once
// Checks every content reader shares: keys, the file's kind, content paths, type names, and
// reading a component's or asset's fields through the type registry.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/content_document.h"
#include "engine/core/type_registry.h"

namespace engine::content {

// A fault naming the first key of `object` that is not in `allowed`.
std::optional<std::string> CheckKeys(const Value& object, std::span<const std::string_view> allowed,
                                     std::string_view what);
inline std::optional<std::string> CheckKeys(const Value& object, std::initializer_list<std::string_view> allowed,
                                            std::string_view what) {
  return CheckKeys(object, std::span<const std::string_view>(allowed.begin(), allowed.size()), what);
}

// "kind" must be present and equal `kind`.
std::optional<std::string> CheckKind(const Value& file, std::string_view kind);

// A string member, when present: false with `fault` set when it is not a string.
std::optional<std::string> OptionalString(const Value& object, std::string_view key, std::string& out);

// A registered type by qualified or simple name; null with the fault ("unknown component type
// 'Rocket'", or the qualified names to choose from when several types share the simple name).
const TypeInfo* FindType(std::string_view name, std::string_view what, std::string& fault);

// Resolves the references of a content file, also straight from its document: a reference
// authored as {"id": "..."} or {"path": "..."} resolves as ResolveReference would resolve its
// JSON form, and null as no object.
class ContentReadContext : public ReadContext {
 public:
  // `key` is "id" or "path".
  virtual Result<Object*> ResolveNamed(std::string_view key, std::string_view name, const RefTarget& wanted) = 0;
};

// Reads `fields` (an object of field values) into `owner` through the type's registered fields,
// in file order. The fault starts with the field's path: ".speed: expected float, got string".
std::optional<std::string> ReadFields(const TypeInfo& type, Object& owner, const Value& fields,
                                      ContentReadContext& context);
// `count` numbers that a float member takes as they are (finite, within the float range), when
// `v` is an array of exactly that many; false for any other value (the type's own reader words
// the fault).
bool PlainFloats(const Value& v, float* out, size_t count);
// ".speed[2]: expected float" -> field "speed[2]", message "expected float".
void SplitFieldFault(const std::string& fault, std::string& field, std::string& message);

inline bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

inline constexpr std::string_view kSceneSuffix = ".scene.json";
inline constexpr std::string_view kTemplateSuffix = ".template.json";
inline constexpr std::string_view kAssetSuffix = ".asset.json";

// Checks and normalises a content path: relative, '/' separated, no "..", no empty name.
std::optional<std::string> NormalisePath(std::string_view path, std::string& out);

}  // namespace engine::content
