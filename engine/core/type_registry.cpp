#include "engine/core/type_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <cstdlib>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
  if (&other == this) return true;
  for (const TypeInfo* b : bases) {
    if (b == &other) return true;
  }
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const auto& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  // Later entries (a derived type's own) win over inherited ones.
  for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
    if (it->name == operationName) return &*it;
  }
  return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  if (const auto it = byQualifiedName_.find(name); it != byQualifiedName_.end()) return it->second;
  const auto it = bySimpleName_.find(name);
  return it != bySimpleName_.end() && it->second.size() == 1 ? it->second.front() : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::Add(std::type_index type) {
  auto info = std::make_unique<TypeInfo>();
  info->type = type;
  TypeInfo& ref = *info;
  byType_.emplace(type, std::move(info));
  ordered_.push_back(&ref);
  return ref;
}

void TypeRegistry::IndexName(TypeInfo& info) {
  // A Name() given in Reflect replaces the simple name; types that share a simple name are
  // found by their qualified names only.
  byQualifiedName_[info.qualifiedName] = &info;
  auto& same = bySimpleName_[info.name];
  if (std::find(same.begin(), same.end(), &info) == same.end()) same.push_back(&info);
}

std::optional<std::string> NoReferencesContext::ResolveReference(const Json& value, const RefTarget&, Object*& out) {
  out = nullptr;
  if (value.is_null()) return std::nullopt;
  return "references cannot be read here";
}

bool InvokeOperation(Object& target, std::string_view operation, const Json* arg) {
  const TypeInfo* type = target.typeInfo();
  const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
  if (op == nullptr) {
    LogError(Format("{0} has no operation '{1}'", target.typeName(), operation), &target);
    return false;
  }
  if (auto e = op->invoke(target, arg)) {
    LogError(Format("Operation '{0}': {1}", operation, *e), &target);
    return false;
  }
  return true;
}

namespace detail {

std::string JsonKindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "object";
    case Json::value_t::array: return "array";
    case Json::value_t::string: return "string";
    case Json::value_t::boolean: return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "int";
    case Json::value_t::number_float: return "float";
    default: return "value";
  }
}

std::optional<std::string> ExpectNumber(const Json& j, const char* typeName) {
  if (!j.is_number()) return std::string("expected ") + typeName + ", got " + JsonKindName(j);
  return std::nullopt;
}

std::optional<std::string> ReadFloats(const Json& j, float* out, int count, const char* typeName) {
  if (!j.is_array() || static_cast<int>(j.size()) != count) {
    return Format("expected {0} (an array of {1} numbers), got {2}", typeName, count, JsonKindName(j));
  }
  for (int i = 0; i < count; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) {
      return Format("expected {0} (an array of {1} numbers), element {2} is {3}", typeName, count, i,
                    JsonKindName(j[static_cast<size_t>(i)]));
    }
    const double d = j[static_cast<size_t>(i)].get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
      return Format("{0}: element {1} is out of range", typeName, i);
    }
    out[i] = static_cast<float>(d);
  }
  return std::nullopt;
}

std::optional<std::string> ReadFields(const TypeInfo& type, void* owner, const Json& j, ReadContext& ctx) {
  if (!j.is_object()) return "expected " + type.name + " (an object), got " + JsonKindName(j);
  for (const auto& [key, value] : j.items()) {
    const FieldInfo* field = type.FindField(key);
    if (field == nullptr) return "." + key + ": unknown field of " + type.name;
    if (auto e = field->type->read(field->address(owner), value, ctx)) {
      return "." + key + ((e->starts_with(".") || e->starts_with("[")) ? *e : ": " + *e);
    }
  }
  return std::nullopt;
}

Json WriteFields(const TypeInfo& type, void* owner, const ReadContext* ctx) {
  Json out = Json::object();
  for (const FieldInfo& f : type.fields) out[f.name] = f.type->write(f.address(owner), ctx);
  return out;
}

void CopyFields(const TypeInfo& type, void* dst, const void* src) {
  for (const FieldInfo& f : type.fields) f.type->copy(f.address(dst), f.address(const_cast<void*>(src)));
}

void VisitFieldRefs(const TypeInfo& type, void* owner, const RefVisitor& visit) {
  for (const FieldInfo& f : type.fields) {
    if (f.type->visitRefs) f.type->visitRefs(f.address(owner), visit);
  }
}

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = QualifiedTypeName(type);
  // The part after the last "::" outside template arguments: "ns::Foo<ns::Bar>" -> "Foo<ns::Bar>".
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
  }
  return name.substr(cut);
}

}  // namespace detail

std::optional<std::string> FieldTraits<Quaternion>::Read(Quaternion& v, const Json& j, ReadContext&) {
  if (j.is_array() && j.size() == 3) {
    float f[3];
    if (auto e = detail::ReadFloats(j, f, 3, "Quaternion")) return e;
    v = Quaternion::Euler(f[0], f[1], f[2]);
    return std::nullopt;
  }
  float f[4];
  if (auto e = detail::ReadFloats(j, f, 4, "Quaternion")) {
    return "expected Quaternion (Euler degrees [x, y, z] or [x, y, z, w]), got " + detail::JsonKindName(j);
  }
  v = Quaternion::Normalize({f[0], f[1], f[2], f[3]});
  return std::nullopt;
}

std::optional<std::string> FieldTraits<Color>::Read(Color& v, const Json& j, ReadContext&) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      unsigned values[4] = {0, 0, 0, 255};
      bool ok = true;
      for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        char* end = nullptr;
        const std::string part = s.substr(1 + i * 2, 2);
        values[i] = static_cast<unsigned>(std::strtoul(part.c_str(), &end, 16));
        ok = ok && end != nullptr && *end == '\0';
      }
      if (ok) {
        v = {static_cast<float>(values[0]) / 255.0f, static_cast<float>(values[1]) / 255.0f,
             static_cast<float>(values[2]) / 255.0f, static_cast<float>(values[3]) / 255.0f};
        return std::nullopt;
      }
    }
    return "expected Color ('#RRGGBB' or [r, g, b, a]), got '" + s + "'";
  }
  if (j.is_array() && j.size() == 3) {
    float f[3];
    if (auto e = detail::ReadFloats(j, f, 3, "Color")) return e;
    v = {f[0], f[1], f[2], 1.0f};
    return std::nullopt;
  }
  float f[4];
  if (auto e = detail::ReadFloats(j, f, 4, "Color")) return "expected Color ([r, g, b, a] or '#RRGGBB'), got " + detail::JsonKindName(j);
  v = {f[0], f[1], f[2], f[3]};
  return std::nullopt;
}

}  // namespace engine
