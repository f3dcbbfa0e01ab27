#pragma once
// The registry's interface: a registered type's simple name, base types, factory, authored fields
// and named operations, and TypeOf<T>() that registers a type on first use. This is what headers
// need (adding components, naming types, naming JSON by reference); it never sees the JSON
// library. How fields are read and written, and the bodies of TypeBuilder, live in
// "engine/core/type_registry.h", which only the .cpp files that hold Reflect bodies include.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/result.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {

// Declared only: the JSON library itself is included by the .cpp files that read or write it.
using Json = nlohmann::json;
class GameObject;
struct TypeInfo;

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
  // The object `value` names (null for a JSON null), or why it cannot be had.
  virtual Result<Object*> ResolveReference(const Json& value, const RefTarget& wanted) = 0;
  // Writes the reference value for `object` into `out` (used when content or saves are written
  // back); null by default.
  virtual void WriteReference(const Object* object, Json& out) const;
};

// The context used where no references can be resolved (saves, plain records): only null is accepted.
class NoReferencesContext final : public ReadContext {
 public:
  Result<Object*> ResolveReference(const Json& value, const RefTarget& wanted) override;
};

using RefVisitor = std::function<void(RefBase& ref)>;

// One member of an authored object whose every value is text.
struct TextMember {
  std::string_view key;
  std::string_view text;
};

// How one C++ member type is read, written, copied and searched for references.
struct FieldType {
  std::string name;  // "float", "Vector3", "List<int>", "Ref<Rigidbody>"
  std::function<Status(void* value, const Json& json, ReadContext& ctx)> read;
  std::function<void(const void* value, const ReadContext* ctx, Json& out)> write;
  std::function<void(void* dst, const void* src)> copy;
  std::function<void(void* value, const RefVisitor& visit)> visitRefs;  // empty when the type holds none
  // A Ref<T> itself (not a list or record holding some): the member is a RefBase.
  bool isReference = false;

  // The shape of the value, for readers that walk a document of their own (content files) and
  // descend into a value without a JSON copy of it; each is null where the type has not that
  // shape (or brings its own traits), and `read` then reads every value.
  // A record: its registered fields.
  const TypeInfo& (*record)() = nullptr;
  // A list: its elements' type, and a reader that replaces the list with `count` elements, each
  // filled by `fill`, or leaves it as it was when one fails (the fault names it: "[2]: ...").
  using FillElement = Status (*)(void* element, size_t index, void* state);
  const FieldType& (*element)() = nullptr;
  Status (*readList)(void* list, size_t count, FillElement fill, void* state) = nullptr;
  // A reference: what it accepts (the member is a RefBase).
  RefTarget (*refTarget)() = nullptr;
  // An enumeration: its registered names (null when it has none) and a writer of its value.
  const EnumInfo* (*enumInfo)() = nullptr;
  void (*setEnum)(void* value, std::int64_t raw) = nullptr;
  // A type whose reader takes text as it is: a string value, or an object whose every value is a
  // string, its members in key order (the order `read` meets them in). Each gives the result or
  // the fault `read` gives for the same value.
  Status (*readText)(void* value, std::string_view text, ReadContext& ctx) = nullptr;
  Status (*readTexts)(void* value, std::span<const TextMember> members, ReadContext& ctx) = nullptr;
};

// How authoring treats a field, beside its type.
enum class FieldFlag : std::uint32_t {
  None = 0,
  // Shown to authors only while the game runs: edit-time checks (unset references) skip it.
  HideInEditorMode = 1u << 0,
};

struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  // Address of the member inside an owner: an Object* for components and assets, a pointer to
  // the record itself for records.
  std::function<void*(void* owner)> address;
  std::uint32_t flags = 0;  // FieldFlag bits

  bool Has(FieldFlag flag) const { return (flags & static_cast<std::uint32_t>(flag)) != 0; }
};

struct OperationInfo {
  std::string name;
  const FieldType* argType = nullptr;  // null: the operation takes no argument
  // Calls the operation; an argument is read from `arg` (null: the type's default value).
  std::function<Status(Object& target, const Json* arg)> invoke;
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
  // Hashed by the mangled name (an ordered map compares names with strcmp at every level).
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::vector<TypeInfo*> ordered_;
  // Hashed: content names a type for every component it builds, among about a thousand types.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byQualifiedName_;
  // A simple name finds its type only while one type has it.
  struct SimpleName {
    TypeInfo* only = nullptr;
    bool several = false;
  };
  std::unordered_map<std::string, SimpleName, NameHash, std::equal_to<>> bySimpleName_;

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

// How a member type is read and written: one specialisation per kind of member, in
// "engine/core/type_registry.h" (and beside the types that bring their own, e.g. Event).
template <class T, class = void>
struct FieldTraits;  // no traits: the member type cannot be authored

namespace detail {
template <class T>
concept Reflected = requires(TypeBuilder<T>& b) { T::Reflect(b); };
template <class T>
concept Record = Reflected<T> && !std::is_base_of_v<Object, T>;

std::string SimpleTypeName(const std::type_info& type);
// The simple name within a qualified one: "ns::Foo<ns::Bar>" -> "Foo<ns::Bar>".
std::string SimpleTypeName(std::string_view qualifiedName);
std::string QualifiedTypeName(const std::type_info& type);

// T's qualified name as the compiler writes it in a function's signature, when it is made of
// namespace and class names only and so reads as the demangler writes it; empty for any other
// name (templates, anonymous namespaces, local classes) and for a compiler that writes its
// signatures another way. Registering a thousand types at start-up then skips most demangling.
template <class T>
constexpr std::string_view SignatureTypeName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::string_view kMarker = "[with T = ";
  const size_t at = signature.find(kMarker);
  if (at == std::string_view::npos) return {};
  const size_t from = at + kMarker.size();
  const size_t end = signature.find_first_of(";]", from);
  if (end == std::string_view::npos || end == from) return {};
  const std::string_view name = signature.substr(from, end - from);
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
    if (!plain) return {};
  }
  return name;
}

// The name alone, kept in its own constant: the signature it was cut from is not kept.
template <class T>
struct PlainTypeName {
  static constexpr size_t kSize = SignatureTypeName<T>().size();
  static constexpr std::array<char, kSize + 1> kText = [] {
    std::array<char, kSize + 1> text{};
    const std::string_view name = SignatureTypeName<T>();
    for (size_t i = 0; i < kSize; ++i) text[i] = name[i];
    return text;
  }();
  static constexpr std::string_view value{kText.data(), kSize};
};

// Gives `info` its qualified name, `plainName` when the compiler gave it (else the demangled
// name of `type`), and its simple name cut from that. Out of line: it runs once for each of a
// thousand types, whose code is then only a call.
void NameType(TypeInfo& info, std::string_view plainName, const std::type_info& type);

// Copies and walks the registered fields of one owner (record or object): cloning and the
// reference remapping of Instantiate.
void CopyFields(const TypeInfo& type, void* dst, const void* src);
void VisitFieldRefs(const TypeInfo& type, void* owner, const RefVisitor& visit);
}  // namespace detail

// What a Ref<T> field accepts.
template <class T>
RefTarget RefTargetOf() {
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

// Handed to T::Reflect. The member templates are defined in "engine/core/type_registry.h": the
// .cpp that holds a Reflect body includes it.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Inherit the fields, operations and base list of B.
  template <class B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& Base();

  template <class M, class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Field(std::string name, M C::*member, FieldFlag flag = FieldFlag::None);

  template <class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Operation(std::string name, void (C::*method)());

  template <class C, class A>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Operation(std::string name, void (C::*method)(A));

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

template <class T>
const TypeInfo& TypeRegistry::Ensure() {
  // Descriptions are never removed, so each type keeps its own: the map (ordered by mangled
  // names, compared as strings) is searched once per type, not at every object built.
  static const TypeInfo* known = nullptr;
  if (known != nullptr) return *known;
  const std::type_index key(typeid(T));
  if (const TypeInfo* found = Find(key)) return *(known = found);
  TypeInfo& info = Add(key);
  known = &info;
  detail::NameType(info, detail::PlainTypeName<T>::value, typeid(T));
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

// Calls a registered operation by name; false (with an error logged) when it does not exist or
// its argument cannot be read.
bool InvokeOperation(Object& target, std::string_view operation, const Json* arg = nullptr);

}  // namespace engine
