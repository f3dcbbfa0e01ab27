/*
 * Describes reflected types and uses the descriptions to move their fields to and from JSON.
 * TypeRegistry finds a TypeInfo by C++ type or by name; ReadFields, WriteFields, CopyFields and
 * VisitFieldRefs then walk its field list and hand each field's address to the functions of that
 * field's type. The FieldTraits at the end define the JSON form of basic and maths types. Errors
 * travel back as a Status whose text gains a path on the way out, such as ".items[2].size:
 * expected int, got string".
 */
#include "engine/core/type_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {

// Looks through `bases` without recursing, so an indirect ancestor counts if it is listed there
// itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
  if (&other == this) return true;
  for (const TypeInfo* b : bases) {
    if (b == &other) return true;
  }
  return false;
}

// The first match wins, unlike FindOperation, and nullptr means no such field. The pointer leads
// into `fields`.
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
  // Lives as long as the process: types are described once, and freeing a thousand
  // descriptions field by field at exit is work nobody sees.
  static TypeRegistry& registry = *new TypeRegistry;
  return registry;
}

// The qualified name is tried first. An ambiguous simple name gives nullptr, just as an unknown
// one does.
const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  if (const auto it = byQualifiedName_.find(name); it != byQualifiedName_.end()) return it->second;
  const auto it = bySimpleName_.find(name);
  return it != bySimpleName_.end() && !it->second.several ? it->second.only : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

// Each type must be added once, since byType_ keeps the entry it already has for a key. The
// TypeInfo sits on the heap, so the returned reference and the pointer in ordered_ stay good when
// the map grows. Names are not set here, so lookups by name work after IndexName has run.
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
  // The lookup creates an empty entry for a new name, hence the null test. Indexing the same type
  // again changes nothing, while a second type marks the name as shared for good.
  SimpleName& same = bySimpleName_[info.name];
  if (same.only == nullptr) {
    same.only = &info;
  } else if (same.only != &info) {
    same.several = true;
  }
}

// Writes null whatever the object is, which NoReferencesContext reads back as no reference.
void ReadContext::WriteReference(const Object* object, Json& out) const {
  (void)object;
  out = nullptr;
}

// Null is still accepted, so data whose references are all empty can be read without a way to
// resolve them.
Result<Object*> NoReferencesContext::ResolveReference(const Json& value, const RefTarget&) {
  if (value.is_null()) return static_cast<Object*>(nullptr);
  return Result<Object*>::Fail("references cannot be read here");
}

// An object without a TypeInfo is treated like one that lacks the operation. Both that and a
// failed call are logged against the target and give false, so the caller need not log again.
bool InvokeOperation(Object& target, std::string_view operation, const Json* arg) {
  const TypeInfo* type = target.typeInfo();
  const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
  if (op == nullptr) {
    LogError(Format("{0} has no operation '{1}'", target.typeName(), operation), &target);
    return false;
  }
  if (Status done = op->invoke(target, arg); !done) {
    LogError(Format("Operation '{0}': {1}", operation, done.message()), &target);
    return false;
  }
  return true;
}

namespace detail {

// Names kinds for error messages. Signed and unsigned storage are both "int", as the difference
// means nothing to whoever wrote the JSON.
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

bool IsNull(const Json& j) { return j.is_null(); }
void WriteNull(Json& out) { out = nullptr; }

Result<IntegerReading> ReadInteger(const Json& j, double min, double max) {
  double d = 0.0;
  if (j.is_number_integer()) {
    // is_number_integer() is true for unsigned values too, so unsigned is asked first; read as
    // signed, a value above the int64 range would turn negative.
    d = j.is_number_unsigned() ? static_cast<double>(j.get<std::uint64_t>()) : static_cast<double>(j.get<std::int64_t>());
  } else if (j.is_number_float()) {
    d = j.get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) return Result<IntegerReading>::Fail("expected int, got float");
  } else {
    return Result<IntegerReading>::Fail("expected int, got " + JsonKindName(j));
  }
  if (d < min || d > max) return Result<IntegerReading>::Fail("int out of range");
  IntegerReading out;
  // The integer is read again instead of being taken from `d`, because a double is not exact above
  // 2^53: 9007199254740993 would become 9007199254740992.
  if (j.is_number_unsigned()) {
    out.asUnsigned = j.get<std::uint64_t>();
    out.asSigned = static_cast<std::int64_t>(out.asUnsigned);
  } else if (j.is_number_integer()) {
    out.asSigned = j.get<std::int64_t>();
    out.asUnsigned = static_cast<std::uint64_t>(out.asSigned);
  } else if (d < 0.0) {  // a whole float in the member's range
    // Goes through the signed type, as converting a negative double straight to unsigned is
    // undefined.
    out.asSigned = static_cast<std::int64_t>(d);
    out.asUnsigned = static_cast<std::uint64_t>(out.asSigned);
  } else {
    // Goes through the unsigned type, as a float of 2^63 or more does not fit a signed one.
    out.asUnsigned = static_cast<std::uint64_t>(d);
    out.asSigned = static_cast<std::int64_t>(out.asUnsigned);
  }
  return out;
}

void WriteInteger(std::int64_t value, Json& out) { out = value; }
void WriteUnsigned(std::uint64_t value, Json& out) { out = value; }

// Accepts a member's name or a plain integer; the integer needs no matching member. Without an
// EnumInfo no name can match, so every string fails.
Result<std::int64_t> ReadEnum(const Json& j, const EnumInfo* info, const std::string& typeName) {
  if (j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    if (info != nullptr) {
      if (const EnumMember* member = info->FindName(name)) return member->value;
    }
    return Result<std::int64_t>::Fail("'" + name + "' is not a member of " + typeName);
  }
  if (j.is_number_integer()) return j.get<std::int64_t>();
  return Result<std::int64_t>::Fail("expected " + typeName + " name, got " + JsonKindName(j));
}

void WriteEnum(const EnumInfo* info, std::int64_t value, Json& out) {
  if (info == nullptr) {
    // With no names to choose from the number itself is written, a form ReadEnum takes back.
    out = value;
    return;
  }
  const EnumMember* member = info->FindValue(value);
  out = member != nullptr ? member->name : std::to_string(value);
}

Result<size_t> ReadArraySize(const Json& j, const std::string& typeName) {
  if (!j.is_array()) return Result<size_t>::Fail("expected " + typeName + " (an array), got " + JsonKindName(j));
  return j.size();
}

// The index must be below the size from ReadArraySize, because the const operator[] of the JSON
// library does no range check.
const Json& ArrayElement(const Json& array, size_t index) { return array[index]; }

// All elements are created up front as nulls, so filling them through ArrayElement does not grow
// the array and references to its elements stay valid.
void MakeArray(Json& out, size_t size) {
  out = Json::array();
  for (size_t i = 0; i < size; ++i) out.push_back(nullptr);
}

Json& ArrayElement(Json& array, size_t index) { return array[index]; }

Status ElementFault(size_t index, const Status& fault) {
  const std::string& e = fault.message();
  // The colon goes in front of the innermost message alone, so nested paths join up: index 2 turns
  // ".x: expected int" into "[2].x: expected int", and "expected int" into "[2]: expected int".
  return Status::Fail("[" + std::to_string(index) + "]" + (e.starts_with("[") || e.starts_with(".") ? "" : ": ") + e);
}

namespace {

Status ExpectNumber(const Json& j, const char* typeName) {
  if (!j.is_number()) return Status::Fail(std::string("expected ") + typeName + ", got " + JsonKindName(j));
  return Status::Ok();
}

// `out` needs room for `count` floats and may be partly filled on failure. The callers below read
// into a local array and assign afterwards, so a bad value leaves their target unchanged.
Status ReadFloats(const Json& j, float* out, int count, const char* typeName) {
  if (!j.is_array() || static_cast<int>(j.size()) != count) {
    return Status::Fail(Format("expected {0} (an array of {1} numbers), got {2}", typeName, count, JsonKindName(j)));
  }
  for (int i = 0; i < count; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) {
      return Status::Fail(Format("expected {0} (an array of {1} numbers), element {2} is {3}", typeName, count, i,
                                 JsonKindName(j[static_cast<size_t>(i)])));
    }
    const double d = j[static_cast<size_t>(i)].get<double>();
    // Tested as a double before narrowing, because a value such as 1e39 is finite there but beyond
    // what a float can hold.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
      return Status::Fail(Format("{0}: element {1} is out of range", typeName, i));
    }
    out[i] = static_cast<float>(d);
  }
  return Status::Ok();
}

}  // namespace

// Fields without a key in the JSON keep their current value, so partial objects work as overrides.
// Reading stops at the first fault, and fields read before it stay changed. An unknown key is an
// error, so a misspelt name is reported instead of being ignored.
Status ReadFields(const TypeInfo& type, void* owner, const Json& j, ReadContext& ctx) {
  if (!j.is_object()) return Status::Fail("expected " + type.name + " (an object), got " + JsonKindName(j));
  for (const auto& [key, value] : j.items()) {
    const FieldInfo* field = type.FindField(key);
    if (field == nullptr) return Status::Fail("." + key + ": unknown field of " + type.name);
    if (Status read = field->type->read(field->address(owner), value, ctx); !read) {
      const std::string& e = read.message();
      return Status::Fail("." + key + ((e.starts_with(".") || e.starts_with("[")) ? e : ": " + e));
    }
  }
  return Status::Ok();
}

void WriteFields(const TypeInfo& type, void* owner, const ReadContext* ctx, Json& out) {
  // Set first so that a type without fields is written as {} and not as null.
  out = Json::object();
  for (const FieldInfo& f : type.fields) f.type->write(f.address(owner), ctx, out[f.name]);
}

void CopyFields(const TypeInfo& type, void* dst, const void* src) {
  // The const_cast is there because address() takes a mutable pointer; the source is passed on as
  // the one to copy from.
  for (const FieldInfo& f : type.fields) f.type->copy(f.address(dst), f.address(const_cast<void*>(src)));
}

void VisitFieldRefs(const TypeInfo& type, void* owner, const RefVisitor& visit) {
  for (const FieldInfo& f : type.fields) {
    // The visitor is empty for field types that have no references to offer.
    if (f.type->visitRefs) f.type->visitRefs(f.address(owner), visit);
  }
}

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // If demangling fails the raw compiler name is used, so the result is still usable as a key.
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  // The demangler allocates its result with malloc, so free releases it; freeing null does
  // nothing.
  std::free(demangled);
  return name;
}

std::string SimpleTypeName(const std::type_info& type) { return SimpleTypeName(QualifiedTypeName(type)); }

// An empty `plainName` means the name must come from the demangler; otherwise builds without
// assertions skip that work.
void NameType(TypeInfo& info, std::string_view plainName, const std::type_info& type) {
  info.qualifiedName = plainName.empty() ? QualifiedTypeName(type) : std::string(plainName);
  // Debug builds (the sanitizer run of every test) hold the compiler's name to the demangler's.
  assert(plainName.empty() || info.qualifiedName == QualifiedTypeName(type));
  info.name = SimpleTypeName(std::string_view(info.qualifiedName));
}

std::string SimpleTypeName(std::string_view name) {
  // The part after the last "::" outside template arguments: "ns::Foo<ns::Bar>" -> "Foo<ns::Bar>".
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    // In "ns::Foo<ns::Bar>" the "::" at index 2 sets `cut` to 4, and the one inside the brackets
    // is passed over at depth 1. Each later "::" at depth 0 overwrites `cut`, which leaves the
    // last.
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
  }
  return std::string(name.substr(cut));
}

}  // namespace detail

// Strict on purpose of type: 0, 1 and "true" are refused.
Status FieldTraits<bool>::Read(bool& v, const Json& j, ReadContext&) {
  if (!j.is_boolean()) return Status::Fail("expected bool, got " + detail::JsonKindName(j));
  v = j.get<bool>();
  return Status::Ok();
}
void FieldTraits<bool>::Write(const bool& v, const ReadContext*, Json& out) { out = v; }

Status FieldTraits<float>::Read(float& v, const Json& j, ReadContext&) {
  if (Status number = detail::ExpectNumber(j, "float"); !number) return number;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    return Status::Fail("float out of range");
  }
  v = static_cast<float>(d);
  return Status::Ok();
}
// The float widens to the JSON number's double without loss, so reading it back gives the same
// float.
void FieldTraits<float>::Write(const float& v, const ReadContext*, Json& out) { out = v; }

// Needs no range check, since any number the JSON value can hold lies within a double's range.
Status FieldTraits<double>::Read(double& v, const Json& j, ReadContext&) {
  if (Status number = detail::ExpectNumber(j, "double"); !number) return number;
  v = j.get<double>();
  return Status::Ok();
}
void FieldTraits<double>::Write(const double& v, const ReadContext*, Json& out) { out = v; }

Status FieldTraits<std::string>::Read(std::string& v, const Json& j, ReadContext&) {
  if (!j.is_string()) return Status::Fail("expected string, got " + detail::JsonKindName(j));
  v = j.get<std::string>();
  return Status::Ok();
}
void FieldTraits<std::string>::Write(const std::string& v, const ReadContext*, Json& out) { out = v; }

Status FieldTraits<Vector2>::Read(Vector2& v, const Json& j, ReadContext&) {
  float f[2];
  if (Status read = detail::ReadFloats(j, f, 2, "Vector2"); !read) return read;
  v = {f[0], f[1]};
  return Status::Ok();
}
void FieldTraits<Vector2>::Write(const Vector2& v, const ReadContext*, Json& out) { out = Json::array({v.x, v.y}); }

Status FieldTraits<Vector3>::Read(Vector3& v, const Json& j, ReadContext&) {
  float f[3];
  if (Status read = detail::ReadFloats(j, f, 3, "Vector3"); !read) return read;
  v = {f[0], f[1], f[2]};
  return Status::Ok();
}
void FieldTraits<Vector3>::Write(const Vector3& v, const ReadContext*, Json& out) {
  out = Json::array({v.x, v.y, v.z});
}

Status FieldTraits<Vector4>::Read(Vector4& v, const Json& j, ReadContext&) {
  float f[4];
  if (Status read = detail::ReadFloats(j, f, 4, "Vector4"); !read) return read;
  v = {f[0], f[1], f[2], f[3]};
  return Status::Ok();
}
void FieldTraits<Vector4>::Write(const Vector4& v, const ReadContext*, Json& out) {
  out = Json::array({v.x, v.y, v.z, v.w});
}

Status FieldTraits<Rect>::Read(Rect& v, const Json& j, ReadContext&) {
  float f[4];
  if (Status read = detail::ReadFloats(j, f, 4, "Rect [x, y, width, height]"); !read) return read;
  v = {f[0], f[1], f[2], f[3]};
  return Status::Ok();
}
void FieldTraits<Rect>::Write(const Rect& v, const ReadContext*, Json& out) {
  out = Json::array({v.x, v.y, v.width, v.height});
}

// Three numbers are Euler angles in degrees and four are x, y, z, w. The four are normalised, so
// they need not have unit length in the JSON. Write uses the four-number form.
Status FieldTraits<Quaternion>::Read(Quaternion& v, const Json& j, ReadContext&) {
  if (j.is_array() && j.size() == 3) {
    float f[3];
    if (Status read = detail::ReadFloats(j, f, 3, "Quaternion"); !read) return read;
    v = Quaternion::Euler(f[0], f[1], f[2]);
    return Status::Ok();
  }
  float f[4];
  // The detailed message is dropped for one that names both accepted forms.
  if (!detail::ReadFloats(j, f, 4, "Quaternion")) {
    return Status::Fail("expected Quaternion (Euler degrees [x, y, z] or [x, y, z, w]), got " + detail::JsonKindName(j));
  }
  v = Quaternion::Normalize({f[0], f[1], f[2], f[3]});
  return Status::Ok();
}
void FieldTraits<Quaternion>::Write(const Quaternion& v, const ReadContext*, Json& out) {
  out = Json::array({v.x, v.y, v.z, v.w});
}

// Takes "#RRGGBB", "#RRGGBBAA", or an array of three or four numbers. Array values are not
// clamped, so components above 1 survive.
Status FieldTraits<Color>::Read(Color& v, const Json& j, ReadContext&) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Alpha starts at 255 for strings without an alpha pair. "#FF8000" has three pairs, 255, 128
      // and 0, and becomes about (1, 0.502, 0, 1).
      unsigned values[4] = {0, 0, 0, 255};
      bool ok = true;
      for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        char* end = nullptr;
        const std::string part = s.substr(1 + i * 2, 2);
        values[i] = static_cast<unsigned>(std::strtoul(part.c_str(), &end, 16));
        // strtoul stops at the first character it cannot use, so a pair such as "G0" leaves `end`
        // short of the terminator and the colour is refused.
        ok = ok && end != nullptr && *end == '\0';
      }
      if (ok) {
        v = {static_cast<float>(values[0]) / 255.0f, static_cast<float>(values[1]) / 255.0f,
             static_cast<float>(values[2]) / 255.0f, static_cast<float>(values[3]) / 255.0f};
        return Status::Ok();
      }
    }
    return Status::Fail("expected Color ('#RRGGBB' or [r, g, b, a]), got '" + s + "'");
  }
  if (j.is_array() && j.size() == 3) {
    float f[3];
    if (Status read = detail::ReadFloats(j, f, 3, "Color"); !read) return read;
    // Three numbers mean an opaque colour.
    v = {f[0], f[1], f[2], 1.0f};
    return Status::Ok();
  }
  float f[4];
  if (!detail::ReadFloats(j, f, 4, "Color")) {
    return Status::Fail("expected Color ([r, g, b, a] or '#RRGGBB'), got " + detail::JsonKindName(j));
  }
  v = {f[0], f[1], f[2], f[3]};
  return Status::Ok();
}
void FieldTraits<Color>::Write(const Color& v, const ReadContext*, Json& out) {
  out = Json::array({v.r, v.g, v.b, v.a});
}

}  // namespace engine
