#pragma once
// The component type registry: each type's simple name, base types, factory, authored fields
// and named operations. It drives content loading, cloning with reference remapping, saving of
// records and the reference checks of the developer tools.
//
// A type describes itself with a static Reflect function:
//   static void Reflect(engine::TypeBuilder<MyComponent>& t) {
//     t.Base<Behaviour>();
//     t.Field("speed", &MyComponent::speed);
//     t.Operation("Play", &MyComponent::Play);
//   }
// Components, data assets (DataAsset) and records (plain structs used as field values or save
// records) use the same mechanism.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

using Json = nlohmann::json;
class GameObject;
class DataAsset;
struct TypeInfo;
template <class T>
class TypeBuilder;

// What a reference field wants: a game object, a component of a type, or an asset of a type.
struct RefTarget {
  enum class Kind { GameObject, Component, Asset, AnyObject };
  Kind kind = Kind::AnyObject;
  const TypeInfo* type = nullptr;  // for components and assets
};

// Resolves reference values while content is read (ids inside the file, asset and template paths).
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // Sets `out` (null for a JSON null) or returns an error message.
  virtual std::optional<std::string> ResolveReference(const Json& value, const RefTarget& wanted, Object*& out) = 0;
  // Writes the reference value for `object` (used when content or saves are written back).
  virtual Json WriteReference(const Object* object) const { (void)object; return nullptr; }
};

// The context used where no references can be resolved (saves, plain records): only null is accepted.
class NoReferencesContext final : public ReadContext {
 public:
  std::optional<std::string> ResolveReference(const Json& value, const RefTarget& wanted, Object*& out) override;
};

using RefVisitor = std::function<void(RefBase& ref)>;

// How one C++ member type is read, written, copied and searched for references.
struct FieldType {
  std::string name;  // "float", "Vector3", "List<int>", "Ref<Rigidbody>"
  std::function<std::optional<std::string>(void* value, const Json& json, ReadContext& ctx)> read;
  std::function<Json(const void* value, const ReadContext* ctx)> write;
  std::function<void(void* dst, const void* src)> copy;
  std::function<void(void* value, const RefVisitor& visit)> visitRefs;  // empty when the type holds none
};

struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  // Address of the member inside an owner: an Object* for components and assets, a pointer to
  // the record itself for records.
  std::function<void*(void* owner)> address;
};

struct OperationInfo {
  std::string name;
  const FieldType* argType = nullptr;  // null: the operation takes no argument
  // Calls the operation; an argument is read from `arg` (null: the type's default value).
  std::function<std::optional<std::string>(Object& target, const Json* arg)> invoke;
};

struct TypeInfo {
  enum class Kind { Component, Asset, Record, Other };

  std::string name;           // simple name ("ScoreData"), as log texts use it
  std::string qualifiedName;  // with namespaces ("GameManager::TenLevelsManager::ScoreData")
  std::type_index type = std::type_index(typeid(void));
  Kind kind = Kind::Other;
  std::vector<const TypeInfo*> bases;  // direct and indirect, nearest first
  std::function<std::unique_ptr<Object>()> create;  // components and assets with a default constructor
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::uint32_t hooks = 0;
  int executionOrder = 0;  // lower runs first; 0 keeps creation order

  bool IsA(const TypeInfo& other) const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // By qualified name, or by simple name when only one registered type has it.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  // Every registered type, in registration order.
  const std::vector<TypeInfo*>& all() const { return ordered_; }

  template <class T>
  const TypeInfo& Ensure();

 private:
  TypeInfo& Add(std::type_index type);
  std::map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::vector<TypeInfo*> ordered_;
  std::map<std::string, TypeInfo*, std::less<>> byQualifiedName_;
  std::map<std::string, std::vector<TypeInfo*>, std::less<>> bySimpleName_;

  template <class T>
  friend class TypeBuilder;

 public:
  void IndexName(TypeInfo& info);
};

// The registered description of T, registering it on first use.
template <class T>
const TypeInfo& TypeOf() {
  return TypeRegistry::Instance().Ensure<T>();
}

// ---------------------------------------------------------------------------------------------
// Field traits: one specialisation per kind of member.

template <class T, class = void>
struct FieldTraits;  // no traits: the member type cannot be authored

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
concept Reflected = requires(TypeBuilder<T>& b) { T::Reflect(b); };
template <class T>
concept Record = Reflected<T> && !std::is_base_of_v<Object, T>;

std::string JsonKindName(const Json& j);
std::optional<std::string> ExpectNumber(const Json& j, const char* typeName);
std::optional<std::string> ReadFloats(const Json& j, float* out, int count, const char* typeName);

template <class T>
const FieldType& MakeFieldType() {
  using Traits = FieldTraits<T>;
  static FieldType type = [] {
    FieldType t;
    t.read = [](void* v, const Json& j, ReadContext& ctx) { return Traits::Read(*static_cast<T*>(v), j, ctx); };
    t.write = [](const void* v, const ReadContext* ctx) { return Traits::Write(*static_cast<const T*>(v), ctx); };
    t.copy = [](void* dst, const void* src) { Traits::Copy(*static_cast<T*>(dst), *static_cast<const T*>(src)); };
    if constexpr (Traits::kHasRefs) {
      t.visitRefs = [](void* v, const RefVisitor& visit) { Traits::VisitRefs(*static_cast<T*>(v), visit); };
    }
    return t;
  }();
  // Named outside the static's initialiser: naming Ref<U> registers U, and U's own fields may
  // hold this same field type (Ref<U> inside U), which then finds it here, already made.
  if (type.name.empty()) {
    type.name = "?";
    type.name = Traits::Name();
  }
  return type;
}
}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
  return detail::MakeFieldType<T>();
}

// Plain values copy by assignment and hold no references.
template <class T>
struct ValueFieldTraits {
  static constexpr bool kHasRefs = false;
  static void Copy(T& dst, const T& src) { dst = src; }
};

template <>
struct FieldTraits<bool> : ValueFieldTraits<bool> {
  static std::string Name() { return "bool"; }
  static std::optional<std::string> Read(bool& v, const Json& j, ReadContext&) {
    if (!j.is_boolean()) return "expected bool, got " + detail::JsonKindName(j);
    v = j.get<bool>();
    return std::nullopt;
  }
  static Json Write(const bool& v, const ReadContext*) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : ValueFieldTraits<T> {
  static std::string Name() { return "int"; }
  static std::optional<std::string> Read(T& v, const Json& j, ReadContext&) {
    double d = 0.0;
    if (j.is_number_integer()) {
      // Compare as double: exact for every 32-bit value, and a 64-bit one out of range fails.
      d = j.is_number_unsigned() ? static_cast<double>(j.get<std::uint64_t>()) : static_cast<double>(j.get<std::int64_t>());
    } else if (j.is_number_float()) {
      d = j.get<double>();
      if (!std::isfinite(d) || d != std::floor(d)) return "expected int, got float";
    } else {
      return "expected int, got " + detail::JsonKindName(j);
    }
    if (d < static_cast<double>(std::numeric_limits<T>::min()) || d > static_cast<double>(std::numeric_limits<T>::max())) {
      return "int out of range";
    }
    v = j.is_number_integer() ? j.get<T>() : static_cast<T>(d);
    return std::nullopt;
  }
  static Json Write(const T& v, const ReadContext*) { return v; }
};

template <>
struct FieldTraits<float> : ValueFieldTraits<float> {
  static std::string Name() { return "float"; }
  static std::optional<std::string> Read(float& v, const Json& j, ReadContext&) {
    if (auto e = detail::ExpectNumber(j, "float")) return e;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
      return "float out of range";
    }
    v = static_cast<float>(d);
    return std::nullopt;
  }
  static Json Write(const float& v, const ReadContext*) { return v; }
};

template <>
struct FieldTraits<double> : ValueFieldTraits<double> {
  static std::string Name() { return "double"; }
  static std::optional<std::string> Read(double& v, const Json& j, ReadContext&) {
    if (auto e = detail::ExpectNumber(j, "double")) return e;
    v = j.get<double>();
    return std::nullopt;
  }
  static Json Write(const double& v, const ReadContext*) { return v; }
};

template <>
struct FieldTraits<std::string> : ValueFieldTraits<std::string> {
  static std::string Name() { return "string"; }
  static std::optional<std::string> Read(std::string& v, const Json& j, ReadContext&) {
    if (!j.is_string()) return "expected string, got " + detail::JsonKindName(j);
    v = j.get<std::string>();
    return std::nullopt;
  }
  static Json Write(const std::string& v, const ReadContext*) { return v; }
};

template <>
struct FieldTraits<Vector2> : ValueFieldTraits<Vector2> {
  static std::string Name() { return "Vector2"; }
  static std::optional<std::string> Read(Vector2& v, const Json& j, ReadContext&) {
    float f[2];
    if (auto e = detail::ReadFloats(j, f, 2, "Vector2")) return e;
    v = {f[0], f[1]};
    return std::nullopt;
  }
  static Json Write(const Vector2& v, const ReadContext*) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldTraits<Vector3> : ValueFieldTraits<Vector3> {
  static std::string Name() { return "Vector3"; }
  static std::optional<std::string> Read(Vector3& v, const Json& j, ReadContext&) {
    float f[3];
    if (auto e = detail::ReadFloats(j, f, 3, "Vector3")) return e;
    v = {f[0], f[1], f[2]};
    return std::nullopt;
  }
  static Json Write(const Vector3& v, const ReadContext*) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldTraits<Vector4> : ValueFieldTraits<Vector4> {
  static std::string Name() { return "Vector4"; }
  static std::optional<std::string> Read(Vector4& v, const Json& j, ReadContext&) {
    float f[4];
    if (auto e = detail::ReadFloats(j, f, 4, "Vector4")) return e;
    v = {f[0], f[1], f[2], f[3]};
    return std::nullopt;
  }
  static Json Write(const Vector4& v, const ReadContext*) { return Json::array({v.x, v.y, v.z, v.w}); }
};

// A rectangle is authored as [x, y, width, height].
template <>
struct FieldTraits<Rect> : ValueFieldTraits<Rect> {
  static std::string Name() { return "Rect"; }
  static std::optional<std::string> Read(Rect& v, const Json& j, ReadContext&) {
    float f[4];
    if (auto e = detail::ReadFloats(j, f, 4, "Rect [x, y, width, height]")) return e;
    v = {f[0], f[1], f[2], f[3]};
    return std::nullopt;
  }
  static Json Write(const Rect& v, const ReadContext*) { return Json::array({v.x, v.y, v.width, v.height}); }
};

// A rotation is authored as Euler angles in degrees [x, y, z], or as a quaternion [x, y, z, w].
template <>
struct FieldTraits<Quaternion> : ValueFieldTraits<Quaternion> {
  static std::string Name() { return "Quaternion"; }
  static std::optional<std::string> Read(Quaternion& v, const Json& j, ReadContext&);
  static Json Write(const Quaternion& v, const ReadContext*) { return Json::array({v.x, v.y, v.z, v.w}); }
};

// A colour is [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> : ValueFieldTraits<Color> {
  static std::string Name() { return "Color"; }
  static std::optional<std::string> Read(Color& v, const Json& j, ReadContext&);
  static Json Write(const Color& v, const ReadContext*) { return Json::array({v.r, v.g, v.b, v.a}); }
};

// Enumerations are authored by member name (a registered enumeration) or by number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : ValueFieldTraits<E> {
  static std::string Name() {
    const EnumInfo* info = GetEnumInfo<E>();
    return info != nullptr ? info->typeName : "enum";
  }
  static std::optional<std::string> Read(E& v, const Json& j, ReadContext&) {
    if (j.is_string()) {
      if (auto value = EnumFromName<E>(j.get<std::string>())) {
        v = *value;
        return std::nullopt;
      }
      return "'" + j.get<std::string>() + "' is not a member of " + Name();
    }
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<std::int64_t>());
      return std::nullopt;
    }
    return "expected " + Name() + " name, got " + detail::JsonKindName(j);
  }
  static Json Write(const E& v, const ReadContext*) {
    if (GetEnumInfo<E>() != nullptr) return EnumName(v);
    return static_cast<std::int64_t>(v);
  }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr bool kHasRefs = true;
  static RefTarget Target() {
    if constexpr (std::is_same_v<T, GameObject>) {
      return {RefTarget::Kind::GameObject, nullptr};
    } else if constexpr (std::is_same_v<T, Object>) {
      return {RefTarget::Kind::AnyObject, nullptr};
    } else if constexpr (std::is_same_v<T, Component> || std::is_same_v<T, Behaviour>) {
      // Any component: the base classes register no type of their own.
      return {RefTarget::Kind::Component, nullptr};
    } else if constexpr (std::is_base_of_v<Component, T>) {
      return {RefTarget::Kind::Component, &TypeOf<T>()};
    } else {
      return {RefTarget::Kind::Asset, &TypeOf<T>()};
    }
  }
  static std::string Name() {
    if constexpr (std::is_same_v<T, GameObject>) {
      return "Ref<GameObject>";
    } else if constexpr (std::is_same_v<T, Object>) {
      return "Ref<Object>";
    } else {
      return "Ref<" + TypeOf<T>().name + ">";
    }
  }
  static std::optional<std::string> Read(Ref<T>& v, const Json& j, ReadContext& ctx) {
    Object* out = nullptr;
    if (auto e = ctx.ResolveReference(j, Target(), out)) return e;
    v.SetObject(out);
    return std::nullopt;
  }
  static Json Write(const Ref<T>& v, const ReadContext* ctx) {
    return ctx != nullptr ? ctx->WriteReference(v.GetObject()) : Json(nullptr);
  }
  static void Copy(Ref<T>& dst, const Ref<T>& src) { dst = src; }
  static void VisitRefs(Ref<T>& v, const RefVisitor& visit) { visit(v); }
};

template <class T, class A>
struct FieldTraits<std::vector<T, A>> {
  using Element = FieldTraits<T>;
  static constexpr bool kHasRefs = Element::kHasRefs;
  static std::string Name() { return "List<" + Element::Name() + ">"; }
  static std::optional<std::string> Read(std::vector<T, A>& v, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) return "expected " + Name() + " (an array), got " + detail::JsonKindName(j);
    std::vector<T, A> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (auto e = Element::Read(out[i], j[i], ctx)) return "[" + std::to_string(i) + "]" + (e->starts_with("[") || e->starts_with(".") ? "" : ": ") + *e;
    }
    v = std::move(out);
    return std::nullopt;
  }
  static Json Write(const std::vector<T, A>& v, const ReadContext* ctx) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(Element::Write(e, ctx));
    return out;
  }
  static void Copy(std::vector<T, A>& dst, const std::vector<T, A>& src) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) Element::Copy(dst[i], src[i]);
  }
  static void VisitRefs(std::vector<T, A>& v, const RefVisitor& visit) {
    if constexpr (Element::kHasRefs) {
      for (auto& e : v) Element::VisitRefs(e, visit);
    }
  }
};

namespace detail {
// Reads, writes and walks the registered fields of one owner (record or object).
std::optional<std::string> ReadFields(const TypeInfo& type, void* owner, const Json& j, ReadContext& ctx);
Json WriteFields(const TypeInfo& type, void* owner, const ReadContext* ctx);
void CopyFields(const TypeInfo& type, void* dst, const void* src);
void VisitFieldRefs(const TypeInfo& type, void* owner, const RefVisitor& visit);
}  // namespace detail

// A record (a plain struct with Reflect) is authored and saved as an object of its named members.
template <class T>
struct FieldTraits<T, std::enable_if_t<detail::Record<T>>> {
  static constexpr bool kHasRefs = true;  // conservatively walked; records are small
  static std::string Name() { return TypeOf<T>().name; }
  static std::optional<std::string> Read(T& v, const Json& j, ReadContext& ctx) {
    return detail::ReadFields(TypeOf<T>(), &v, j, ctx);
  }
  static Json Write(const T& v, const ReadContext* ctx) {
    return detail::WriteFields(TypeOf<T>(), const_cast<T*>(&v), ctx);
  }
  static void Copy(T& dst, const T& src) { detail::CopyFields(TypeOf<T>(), &dst, &src); }
  static void VisitRefs(T& v, const RefVisitor& visit) { detail::VisitFieldRefs(TypeOf<T>(), &v, visit); }
};

// ---------------------------------------------------------------------------------------------

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Inherit the fields, operations and base list of B.
  template <class B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& Base() {
    const TypeInfo& base = TypeOf<B>();
    info_.bases.push_back(&base);
    for (const TypeInfo* b : base.bases) info_.bases.push_back(b);
    for (const FieldInfo& f : base.fields) {
      if constexpr (std::is_base_of_v<Object, T>) {
        info_.fields.push_back(f);  // owners are Object*, the base's accessor casts from there
      } else {
        FieldInfo g = f;
        g.address = [inner = f.address](void* owner) {
          return inner(static_cast<void*>(static_cast<B*>(static_cast<T*>(owner))));
        };
        info_.fields.push_back(std::move(g));
      }
    }
    for (const OperationInfo& op : base.operations) info_.operations.push_back(op);
    return *this;
  }

  template <class M, class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Field(std::string name, M C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = &FieldTypeOf<M>();
    if constexpr (std::is_base_of_v<Object, T>) {
      f.address = [member](void* owner) -> void* {
        return &(static_cast<T*>(static_cast<Object*>(owner))->*member);
      };
    } else {
      f.address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    }
    // A field declared again (a derived type re-authoring a base field) replaces the old entry.
    for (auto& existing : info_.fields) {
      if (existing.name == f.name) {
        existing = std::move(f);
        return *this;
      }
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Operation(std::string name, void (C::*method)()) {
    info_.operations.push_back({std::move(name), nullptr,
                                [method](Object& target, const Json*) -> std::optional<std::string> {
                                  (static_cast<T&>(target).*method)();
                                  return std::nullopt;
                                }});
    return *this;
  }

  template <class C, class A>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Operation(std::string name, void (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.operations.push_back(
        {std::move(name), &FieldTypeOf<Arg>(), [method](Object& target, const Json* arg) -> std::optional<std::string> {
           Arg value{};
           if (arg != nullptr && !arg->is_null()) {
             NoReferencesContext ctx;
             if (auto e = FieldTraits<Arg>::Read(value, *arg, ctx)) return e;
           }
           (static_cast<T&>(target).*method)(value);
           return std::nullopt;
         }});
    return *this;
  }

  // Lower runs first among components; the default 0 keeps creation order.
  TypeBuilder& ExecutionOrder(int order) {
    info_.executionOrder = order;
    return *this;
  }
  // The name used in content and logs, when it differs from the C++ name.
  TypeBuilder& Name(std::string name) {
    info_.name = std::move(name);
    return *this;
  }

 private:
  TypeInfo& info_;
};

namespace detail {
std::string SimpleTypeName(const std::type_info& type);
std::string QualifiedTypeName(const std::type_info& type);
}

template <class T>
const TypeInfo& TypeRegistry::Ensure() {
  const std::type_index key(typeid(T));
  if (const TypeInfo* found = Find(key)) return *found;
  TypeInfo& info = Add(key);
  info.name = detail::SimpleTypeName(typeid(T));
  info.qualifiedName = detail::QualifiedTypeName(typeid(T));
  if constexpr (std::is_base_of_v<Component, T>) {
    info.kind = TypeInfo::Kind::Component;
    info.hooks = HookMaskOf<T>();
  } else if constexpr (std::is_base_of_v<Object, T>) {
    info.kind = TypeInfo::Kind::Asset;
  } else if constexpr (detail::Reflected<T>) {
    info.kind = TypeInfo::Kind::Record;
  }
  if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
  }
  if constexpr (detail::Reflected<T>) {
    TypeBuilder<T> builder(info);
    T::Reflect(builder);
  }
  IndexName(info);
  return info;
}

// Calls a registered operation by name; false (with an error logged) when it does not exist.
bool InvokeOperation(Object& target, std::string_view operation, const Json* arg = nullptr);

// Records to and from JSON through their registered fields (saves use this).
template <class T>
  requires detail::Record<T>
Json ToJson(const T& record) {
  return FieldTraits<T>::Write(record, nullptr);
}
template <class T>
  requires detail::Record<T>
std::optional<std::string> FromJson(const Json& json, T& record) {
  NoReferencesContext ctx;
  return FieldTraits<T>::Read(record, json, ctx);
}

}  // namespace engine
