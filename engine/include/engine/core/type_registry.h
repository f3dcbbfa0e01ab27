#pragma once
// The component type registry's implementation side: how each kind of member is read, written,
// copied and searched for references, and the bodies of TypeBuilder. It drives content loading,
// cloning with reference remapping, saving of records and the reference checks of the developer
// tools. The registered descriptions themselves (TypeInfo, TypeOf) are in "engine/core/type_info.h".
//
// A type describes itself with a static Reflect function, declared in its header (which includes
// only "engine/core/type_builder_fwd.h") and defined in its .cpp, which includes this header:
//   void MyComponent::Reflect(engine::TypeBuilder<MyComponent>& t) {
//     t.Base<Behaviour>();
//     t.Field("speed", &MyComponent::speed);
//     t.Field("debugTarget", &MyComponent::debugTarget, engine::FieldFlag::HideInEditorMode);
//     t.Operation("Play", &MyComponent::Play);
//   }
// Components, data assets (DataAsset) and records (plain structs used as field values or save
// records) use the same mechanism.
//
// No header here includes the JSON library: Json is only declared (nlohmann/json_fwd.hpp), so a
// trait never touches a JSON value itself. Each trait reads from `const Json&` and writes into
// `Json&` through the non-template helpers below (or, for a full specialisation, through its own
// Read and Write defined in a .cpp), and only those .cpp files include nlohmann/json.hpp. A new
// trait follows the same shape:
//   static std::string Name();
//   static Status Read(T& value, const Json& json, ReadContext& ctx);
//   static void Write(const T& value, const ReadContext* ctx, Json& out);
//   static void Copy(T& dst, const T& src);
//   static constexpr bool kHasRefs;  // and, when true, static void VisitRefs(T&, const RefVisitor&)
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/layers.h"
#include "engine/core/type_info.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Non-template JSON helpers (type_registry.cpp) that the trait templates go through.

namespace detail {
// "null", "object", "array", "string", "bool", "int", "float", as error texts name JSON values.
std::string JsonKindName(const Json& j);
bool IsNull(const Json& j);
void WriteNull(Json& out);

// An integer value read for an integral member: both views of the same number.
struct IntegerReading {
  std::int64_t asSigned = 0;
  std::uint64_t asUnsigned = 0;
};
// A JSON integer, or a float without a fraction, within [min, max] (compared as doubles: exact
// for every 32-bit value, and a 64-bit one out of range fails).
Result<IntegerReading> ReadInteger(const Json& j, double min, double max);
void WriteInteger(std::int64_t value, Json& out);
void WriteUnsigned(std::uint64_t value, Json& out);

// The type name of an enumeration whose members are not registered.
inline const std::string kUnregisteredEnumName = "enum";
// An enumeration's value by member name (when `info` is registered) or by number.
Result<std::int64_t> ReadEnum(const Json& j, const EnumInfo* info, const std::string& typeName);
// The member's name when `info` is registered (the number as text when it names no member),
// else the number.
void WriteEnum(const EnumInfo* info, std::int64_t value, Json& out);

// The size of an array authored for `typeName`, or why `j` is not one.
Result<size_t> ReadArraySize(const Json& j, const std::string& typeName);
const Json& ArrayElement(const Json& array, size_t index);
// Makes `out` an array of `size` nulls, to be filled through ArrayElement.
void MakeArray(Json& out, size_t size);
Json& ArrayElement(Json& array, size_t index);
// "[2]: expected int, got string", "[2].speed: ...".
Status ElementFault(size_t index, const Status& fault);

// Reads and writes the registered fields of one owner (record or object).
Status ReadFields(const TypeInfo& type, void* owner, const Json& j, ReadContext& ctx);
void WriteFields(const TypeInfo& type, void* owner, const ReadContext* ctx, Json& out);
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Field traits: one specialisation per kind of member.

namespace detail {
template <class T>
const FieldType& MakeFieldType();
}  // namespace detail

template <class T>
const FieldType& FieldTypeOf();

namespace detail {
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {
  using Element = T;
};

template <class T>
const FieldType& MakeFieldType() {
  using Traits = FieldTraits<T>;
  static FieldType type = [] {
    FieldType t;
    t.read = [](void* v, const Json& j, ReadContext& ctx) { return Traits::Read(*static_cast<T*>(v), j, ctx); };
    t.write = [](const void* v, const ReadContext* ctx, Json& out) { Traits::Write(*static_cast<const T*>(v), ctx, out); };
    t.copy = [](void* dst, const void* src) { Traits::Copy(*static_cast<T*>(dst), *static_cast<const T*>(src)); };
    if constexpr (Traits::kHasRefs) {
      t.visitRefs = [](void* v, const RefVisitor& visit) { Traits::VisitRefs(*static_cast<T*>(v), visit); };
    }
    t.isReference = std::is_base_of_v<RefBase, T>;
    // The shapes below only where the generic traits read the value (a type with traits of its
    // own reads it its own way).
    if constexpr (requires { Traits::kGenericRecord; } && Record<T>) {
      t.record = &TypeOf<T>;
    }
    if constexpr (requires { Traits::kGenericList; } && IsList<T>::value) {
      using Element = typename IsList<T>::Element;
      if constexpr (!std::is_same_v<Element, bool>) {  // std::vector<bool> has no element addresses
        t.element = &FieldTypeOf<Element>;
        t.readList = [](void* v, size_t count, FieldType::FillElement fill, void* state) -> Status {
          T out(count);
          for (size_t i = 0; i < out.size(); ++i) {
            if (Status read = fill(&out[i], i, state); !read) return detail::ElementFault(i, read);
          }
          *static_cast<T*>(v) = std::move(out);
          return Status::Ok();
        };
      }
    }
    if constexpr (requires { Traits::kGenericRef; } && std::is_base_of_v<RefBase, T>) {
      t.refTarget = &Traits::Target;
    }
    if constexpr (requires { Traits::kGenericEnum; } && std::is_enum_v<T>) {
      t.enumInfo = &GetEnumInfo<T>;
      t.setEnum = [](void* v, std::int64_t raw) { *static_cast<T*>(v) = static_cast<T>(raw); };
    }
    if constexpr (requires { &Traits::ReadText; }) {
      t.readText = [](void* v, std::string_view text, ReadContext& ctx) {
        return Traits::ReadText(*static_cast<T*>(v), text, ctx);
      };
    }
    if constexpr (requires { &Traits::ReadTexts; }) {
      t.readTexts = [](void* v, std::span<const TextMember> members, ReadContext& ctx) {
        return Traits::ReadTexts(*static_cast<T*>(v), members, ctx);
      };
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
  static Status Read(bool& v, const Json& j, ReadContext&);
  static void Write(const bool& v, const ReadContext*, Json& out);
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : ValueFieldTraits<T> {
  static std::string Name() { return "int"; }
  static Status Read(T& v, const Json& j, ReadContext&) {
    Result<detail::IntegerReading> read = detail::ReadInteger(j, static_cast<double>(std::numeric_limits<T>::min()),
                                                              static_cast<double>(std::numeric_limits<T>::max()));
    if (!read) return read.status();
    if constexpr (std::is_unsigned_v<T>) {
      v = static_cast<T>(read.value().asUnsigned);
    } else {
      v = static_cast<T>(read.value().asSigned);
    }
    return Status::Ok();
  }
  static void Write(const T& v, const ReadContext*, Json& out) {
    if constexpr (std::is_unsigned_v<T>) {
      detail::WriteUnsigned(v, out);
    } else {
      detail::WriteInteger(v, out);
    }
  }
};

template <>
struct FieldTraits<float> : ValueFieldTraits<float> {
  static std::string Name() { return "float"; }
  static Status Read(float& v, const Json& j, ReadContext&);
  static void Write(const float& v, const ReadContext*, Json& out);
};

template <>
struct FieldTraits<double> : ValueFieldTraits<double> {
  static std::string Name() { return "double"; }
  static Status Read(double& v, const Json& j, ReadContext&);
  static void Write(const double& v, const ReadContext*, Json& out);
};

template <>
struct FieldTraits<std::string> : ValueFieldTraits<std::string> {
  static std::string Name() { return "string"; }
  static Status Read(std::string& v, const Json& j, ReadContext&);
  static void Write(const std::string& v, const ReadContext*, Json& out);
};

template <>
struct FieldTraits<Vector2> : ValueFieldTraits<Vector2> {
  static std::string Name() { return "Vector2"; }
  static Status Read(Vector2& v, const Json& j, ReadContext&);
  static void Write(const Vector2& v, const ReadContext*, Json& out);
};

template <>
struct FieldTraits<Vector3> : ValueFieldTraits<Vector3> {
  static std::string Name() { return "Vector3"; }
  static Status Read(Vector3& v, const Json& j, ReadContext&);
  static void Write(const Vector3& v, const ReadContext*, Json& out);
};

template <>
struct FieldTraits<Vector4> : ValueFieldTraits<Vector4> {
  static std::string Name() { return "Vector4"; }
  static Status Read(Vector4& v, const Json& j, ReadContext&);
  static void Write(const Vector4& v, const ReadContext*, Json& out);
};

// A rectangle is authored as [x, y, width, height].
template <>
struct FieldTraits<Rect> : ValueFieldTraits<Rect> {
  static std::string Name() { return "Rect"; }
  static Status Read(Rect& v, const Json& j, ReadContext&);
  static void Write(const Rect& v, const ReadContext*, Json& out);
};

// A rotation is authored as Euler angles in degrees [x, y, z], or as a quaternion [x, y, z, w].
template <>
struct FieldTraits<Quaternion> : ValueFieldTraits<Quaternion> {
  static std::string Name() { return "Quaternion"; }
  static Status Read(Quaternion& v, const Json& j, ReadContext&);
  static void Write(const Quaternion& v, const ReadContext*, Json& out);
};

// A colour is [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> : ValueFieldTraits<Color> {
  static std::string Name() { return "Color"; }
  static Status Read(Color& v, const Json& j, ReadContext&);
  static void Write(const Color& v, const ReadContext*, Json& out);
};

template <>
struct FieldTraits<LayerMask> : ValueFieldTraits<LayerMask> {
  static std::string Name() { return "LayerMask"; }
  static Status Read(LayerMask& v, const Json& j, ReadContext&);
  static void Write(const LayerMask& v, const ReadContext*, Json& out);
};

// Enumerations are authored by member name (a registered enumeration) or by number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : ValueFieldTraits<E> {
  static constexpr bool kGenericEnum = true;
  static std::string Name() {
    const EnumInfo* info = GetEnumInfo<E>();
    return info != nullptr ? info->typeName : detail::kUnregisteredEnumName;
  }
  static Status Read(E& v, const Json& j, ReadContext&) {
    const EnumInfo* info = GetEnumInfo<E>();
    Result<std::int64_t> read = detail::ReadEnum(j, info, info != nullptr ? info->typeName : detail::kUnregisteredEnumName);
    if (!read) return read.status();
    v = static_cast<E>(read.value());
    return Status::Ok();
  }
  static void Write(const E& v, const ReadContext*, Json& out) {
    detail::WriteEnum(GetEnumInfo<E>(), static_cast<std::int64_t>(v), out);
  }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr bool kGenericRef = true;
  static constexpr bool kHasRefs = true;
  static RefTarget Target() { return RefTargetOf<T>(); }
  static std::string Name() {
    if constexpr (std::is_same_v<T, GameObject>) {
      return "Ref<GameObject>";
    } else if constexpr (std::is_same_v<T, Object>) {
      return "Ref<Object>";
    } else {
      return "Ref<" + TypeOf<T>().name + ">";
    }
  }
  static Status Read(Ref<T>& v, const Json& j, ReadContext& ctx) {
    Result<Object*> found = ctx.ResolveReference(j, Target());
    if (!found) return found.status();
    v.SetObject(found.value());
    return Status::Ok();
  }
  static void Write(const Ref<T>& v, const ReadContext* ctx, Json& out) {
    if (ctx != nullptr) {
      ctx->WriteReference(v.GetObject(), out);
    } else {
      detail::WriteNull(out);
    }
  }
  static void Copy(Ref<T>& dst, const Ref<T>& src) { dst = src; }
  static void VisitRefs(Ref<T>& v, const RefVisitor& visit) { visit(v); }
};

template <class T, class A>
struct FieldTraits<std::vector<T, A>> {
  static constexpr bool kGenericList = true;
  using Element = FieldTraits<T>;
  static constexpr bool kHasRefs = Element::kHasRefs;
  static std::string Name() { return "List<" + Element::Name() + ">"; }
  static Status Read(std::vector<T, A>& v, const Json& j, ReadContext& ctx) {
    Result<size_t> size = detail::ReadArraySize(j, Name());
    if (!size) return size.status();
    std::vector<T, A> out(size.value());
    for (size_t i = 0; i < out.size(); ++i) {
      if (Status read = Element::Read(out[i], detail::ArrayElement(j, i), ctx); !read) {
        return detail::ElementFault(i, read);
      }
    }
    v = std::move(out);
    return Status::Ok();
  }
  static void Write(const std::vector<T, A>& v, const ReadContext* ctx, Json& out) {
    detail::MakeArray(out, v.size());
    for (size_t i = 0; i < v.size(); ++i) Element::Write(v[i], ctx, detail::ArrayElement(out, i));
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

// A record (a plain struct with Reflect) is authored and saved as an object of its named members.
template <class T>
struct FieldTraits<T, std::enable_if_t<detail::Record<T>>> {
  static constexpr bool kGenericRecord = true;
  static constexpr bool kHasRefs = true;  // conservatively walked; records are small
  static std::string Name() { return TypeOf<T>().name; }
  static Status Read(T& v, const Json& j, ReadContext& ctx) { return detail::ReadFields(TypeOf<T>(), &v, j, ctx); }
  static void Write(const T& v, const ReadContext* ctx, Json& out) {
    detail::WriteFields(TypeOf<T>(), const_cast<T*>(&v), ctx, out);
  }
  static void Copy(T& dst, const T& src) { detail::CopyFields(TypeOf<T>(), &dst, &src); }
  static void VisitRefs(T& v, const RefVisitor& visit) { detail::VisitFieldRefs(TypeOf<T>(), &v, visit); }
};

// ---------------------------------------------------------------------------------------------
// TypeBuilder's members (declared in type_info.h).

template <class T>
template <class B>
  requires std::is_base_of_v<B, T>
TypeBuilder<T>& TypeBuilder<T>::Base() {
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

template <class T>
template <class M, class C>
  requires std::is_base_of_v<C, T>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M C::*member, FieldFlag flag) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = &FieldTypeOf<M>();
  f.flags = static_cast<std::uint32_t>(flag);
  if constexpr (std::is_base_of_v<Object, T>) {
    f.address = [member](void* owner) -> void* { return &(static_cast<T*>(static_cast<Object*>(owner))->*member); };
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

template <class T>
template <class C>
  requires std::is_base_of_v<C, T>
TypeBuilder<T>& TypeBuilder<T>::Operation(std::string name, void (C::*method)()) {
  info_.operations.push_back({std::move(name), nullptr, [method](Object& target, const Json*) {
                                (static_cast<T&>(target).*method)();
                                return Status::Ok();
                              }});
  return *this;
}

template <class T>
template <class C, class A>
  requires std::is_base_of_v<C, T>
TypeBuilder<T>& TypeBuilder<T>::Operation(std::string name, void (C::*method)(A)) {
  using Arg = std::remove_cvref_t<A>;
  info_.operations.push_back({std::move(name), &FieldTypeOf<Arg>(), [method](Object& target, const Json* arg) {
                                Arg value{};
                                if (arg != nullptr && !detail::IsNull(*arg)) {
                                  NoReferencesContext ctx;
                                  if (Status read = FieldTraits<Arg>::Read(value, *arg, ctx); !read) return read;
                                }
                                (static_cast<T&>(target).*method)(value);
                                return Status::Ok();
                              }});
  return *this;
}

// Records to and from JSON through their registered fields (saves use this).
template <class T>
  requires detail::Record<T>
void ToJson(const T& record, Json& out) {
  FieldTraits<T>::Write(record, nullptr, out);
}
template <class T>
  requires detail::Record<T>
Status FromJson(const Json& json, T& record) {
  NoReferencesContext ctx;
  return FieldTraits<T>::Read(record, json, ctx);
}

}  // namespace engine
