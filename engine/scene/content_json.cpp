/*
 * Checks parsed content values and writes them into registered objects, handing each fault back as
 * text. ReadFields walks an object in file order and gives each value to ReadValue, which tries
 * plain types first, then records, lists, references, enumerations and text, and last a JSON copy
 * for the type's own reader. Records and list elements come back through ReadValue, so a fault
 * gains its path level by level on the way out, and SplitFieldFault later takes that path off
 * again. A fault ends the read but undoes nothing: members written before it keep their new
 * values.
 */
#include "content_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine::content {

// Finds only keys that should not be there. A missing key passes, and so does an empty object, so
// callers test for required keys themselves.
std::optional<std::string> CheckKeys(const Value& object, std::span<const std::string_view> allowed,
                                     std::string_view what) {
  for (const Member& member : object.members()) {
    const std::string_view key = member.key;
    bool known = false;
    for (const auto a : allowed) known = known || a == key;
    if (!known) {
      std::string list;
      for (const auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      return "unknown key '" + std::string(key) + "' in " + std::string(what) + " (keys: " + list + ")";
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckKind(const Value& file, std::string_view kind) {
  // This test comes first because the key check that follows in the loader walks the root's
  // members and relies on it being an object.
  if (!file.is_object()) return std::string("expected a JSON object at the top, got ") + KindName(file);
  const Value* found = file.find("kind");
  if (found == nullptr) return "missing \"kind\": \"" + std::string(kind) + "\"";
  if (!found->is_string() || found->string() != kind) {
    // Text is shown in quotes and any other value by its kind, so "kind": "scene" in a template
    // file reads: "kind" is "scene" but this file must be a template.
    const std::string shown = found->is_string() ? "\"" + std::string(found->string()) + "\"" : KindName(*found);
    return "\"kind\" is " + shown + " but this file must be a " + std::string(kind) + " (from its name)";
  }
  return std::nullopt;
}

// An absent key leaves `out` as it was, so the caller can put a default there first; ReadAsset
// does this with the file's stem.
std::optional<std::string> OptionalString(const Value& object, std::string_view key, std::string& out) {
  const Value* found = object.find(key);
  if (found == nullptr) return std::nullopt;
  if (!found->is_string()) return "\"" + std::string(key) + "\" must be a string, got " + KindName(*found);
  out = std::string(found->string());
  return std::nullopt;
}

namespace {

// A number a float member takes as it is (finite, within the float range).
bool PlainFloat(const Value& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.number();
  // The range is tested as a double, before the cast, because converting a double beyond the float
  // range is undefined: 1e39 is refused here, while 0.1 passes and is rounded to a float.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA" of hex digits only, worked out as the colour's own reader does; any
// other text (its reader also takes a sign or a space inside a pair) is left to that reader.
bool PlainHexColor(std::string_view s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Alpha starts at 255, so "#RRGGBB", which fills only the first three values, comes out opaque.
  unsigned values[4] = {0, 0, 0, 255};
  // Seven characters make three pairs and nine make four. In "#FF8000" pair 1 is s[3] and s[4],
  // '8' and '0', so 8 * 16 + 0 = 128, or about 0.502 after the division.
  for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
    const int high = HexDigit(s[1 + i * 2]);
    const int low = HexDigit(s[2 + i * 2]);
    if (high < 0 || low < 0) return false;
    values[i] = static_cast<unsigned>(high * 16 + low);
  }
  out = {static_cast<float>(values[0]) / 255.0f, static_cast<float>(values[1]) / 255.0f,
         static_cast<float>(values[2]) / 255.0f, static_cast<float>(values[3]) / 255.0f};
  return true;
}

}  // namespace

// A failure part way leaves the earlier elements of `out` overwritten, so callers that must keep
// the old value read into a scratch array first.
bool PlainFloats(const Value& v, float* out, size_t count) {
  if (!v.is_array() || v.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!PlainFloat(v[i], out[i])) return false;
  }
  return true;
}

namespace {

// The field types read here, found once.
struct PlainTypes {
  const FieldType* floatType = &FieldTypeOf<float>();
  const FieldType* boolType = &FieldTypeOf<bool>();
  const FieldType* intType = &FieldTypeOf<int>();
  const FieldType* stringType = &FieldTypeOf<std::string>();
  const FieldType* vector2Type = &FieldTypeOf<Vector2>();
  const FieldType* vector3Type = &FieldTypeOf<Vector3>();
  const FieldType* vector4Type = &FieldTypeOf<Vector4>();
  const FieldType* colorType = &FieldTypeOf<Color>();
  const FieldType* rectType = &FieldTypeOf<Rect>();
};

// Reads the value straight into the member when its type is a plain one and the value is of the
// form it reads without fault; false leaves the member alone for the type's own reader, which
// reads every other form and words every fault. Most authored fields take this way, and skip
// building a JSON copy of the value.
bool ReadPlainField(const FieldType& type, void* member, const Value& v) {
  // The lookups run once, on the first call. Types are then compared by address, which holds only
  // as long as FieldTypeOf gives the same object for a type on each call.
  static const PlainTypes plain;
  if (&type == plain.floatType) return PlainFloat(v, *static_cast<float*>(member));
  if (&type == plain.boolType) {
    if (!v.is_boolean()) return false;
    *static_cast<bool*>(member) = v.boolean();
    return true;
  }
  if (&type == plain.intType) {
    // The range is tested before the narrowing cast: 2147483648 is one above the largest 32-bit
    // int, so it goes to the type's own reader instead of wrapping.
    if (v.kind() != Value::Kind::Integer || v.integer() < std::numeric_limits<int>::min() ||
        v.integer() > std::numeric_limits<int>::max()) {
      return false;
    }
    *static_cast<int*>(member) = static_cast<int>(v.integer());
    return true;
  }
  if (&type == plain.stringType) {
    if (!v.is_string()) return false;
    static_cast<std::string*>(member)->assign(v.string());
    return true;
  }
  // Scratch space for the vector, colour and rectangle cases. The member is assigned only once all
  // its numbers have passed, so a bad third number does not leave the first two changed.
  float f[4];
  if (&type == plain.vector3Type) {
    if (!PlainFloats(v, f, 3)) return false;
    *static_cast<Vector3*>(member) = {f[0], f[1], f[2]};
    return true;
  }
  if (&type == plain.vector2Type) {
    if (!PlainFloats(v, f, 2)) return false;
    *static_cast<Vector2*>(member) = {f[0], f[1]};
    return true;
  }
  if (&type == plain.colorType) {
    // A string is settled here and never tried as an array; one that is not plain hex returns
    // false and goes to the colour's own reader.
    if (v.is_string()) return PlainHexColor(v.string(), *static_cast<Color*>(member));
    // Trying three and then four numbers is unambiguous because PlainFloats wants the exact count:
    // [1, 0, 0] becomes opaque red, and [1, 0, 0, 0.5] fails here and passes below.
    if (PlainFloats(v, f, 3)) {
      *static_cast<Color*>(member) = {f[0], f[1], f[2], 1.0f};
      return true;
    }
    if (!PlainFloats(v, f, 4)) return false;
    *static_cast<Color*>(member) = {f[0], f[1], f[2], f[3]};
    return true;
  }
  if (&type == plain.vector4Type) {
    if (!PlainFloats(v, f, 4)) return false;
    *static_cast<Vector4*>(member) = {f[0], f[1], f[2], f[3]};
    return true;
  }
  if (&type == plain.rectType) {
    if (!PlainFloats(v, f, 4)) return false;
    *static_cast<Rect*>(member) = {f[0], f[1], f[2], f[3]};
    return true;
  }
  return false;
}

// ".key: message", or ".key.inner: ..." / ".key[2]: ..." when the fault already names a path.
std::string FieldFault(std::string_view key, const std::string& fault) {
  // Paths grow from the inside out: "expected float" under "x" becomes ".x: expected float", and
  // that under "pos" becomes ".pos.x: expected float".
  return "." + std::string(key) + ((fault.starts_with(".") || fault.starts_with("[")) ? fault : ": " + fault);
}

// Declared ahead because ReadRecord and ReadValue call each other for nested records.
Status ReadValue(const FieldType& type, void* member, const Value& v, ContentReadContext& context);

// A record's fields from an object, as the record's own reader takes them: in the order of
// their keys, the first fault ending the read.
Status ReadRecord(const TypeInfo& type, void* owner, const Value& v, ContentReadContext& context) {
  if (!v.is_object()) return Status::Fail("expected " + type.name + " (an object), got " + KindName(v));
  const std::span<const Member> members = v.members();
  // Up to 16 members are sorted in a stack array, which spares small records a heap allocation.
  // For larger ones `sorted` points into `manySorted`, which must therefore live until the loop
  // below ends.
  constexpr size_t kFew = 16;
  const Member* fewSorted[kFew];
  std::vector<const Member*> manySorted;
  const Member** sorted = fewSorted;
  if (members.size() > kFew) {
    manySorted.resize(members.size());
    sorted = manySorted.data();
  }
  for (size_t i = 0; i < members.size(); ++i) sorted[i] = &members[i];
  // Sorting decides which fault is reported: with unknown keys "b" and "a" written in that order,
  // "a" is named. ReadFields does not sort and would name "b".
  std::sort(sorted, sorted + members.size(), [](const Member* a, const Member* b) { return a->key < b->key; });
  for (size_t i = 0; i < members.size(); ++i) {
    const Member& m = *sorted[i];
    const FieldInfo* field = type.FindField(m.key);
    if (field == nullptr) return Status::Fail("." + std::string(m.key) + ": unknown field of " + type.name);
    if (Status read = ReadValue(*field->type, field->address(owner), m.value, context); !read) {
      return Status::Fail(FieldFault(m.key, read.message()));
    }
  }
  return Status::Ok();
}

// Carries what the list callback needs through its void pointer. It holds references and sits on
// ReadValue's stack, so it is valid only during the readList call.
struct ListState {
  const FieldType& element;
  const Value& list;
  ContentReadContext& context;
};

// Reads `v` into the member as the type's own reader would, with the same result or fault:
// plain values, records, lists, enumeration names and text straight from the document, any
// other value through a JSON copy and the type's reader.
Status ReadValue(const FieldType& type, void* member, const Value& v, ContentReadContext& context) {
  // A false here has left the member untouched, so the branches below start from its old value.
  if (ReadPlainField(type, member, v)) return Status::Ok();
  // Record types end here whatever the value is; ReadRecord words the fault for a value that is
  // not an object.
  if (type.record != nullptr) return ReadRecord(type.record(), member, v, context);
  // A list type given something other than an array falls through to the type's own reader at the
  // end.
  if (type.readList != nullptr && v.is_array()) {
    ListState state{type.element(), v, context};
    return type.readList(
        member, v.size(),
        [](void* element, size_t index, void* s) {
          auto& list = *static_cast<ListState*>(s);
          return ReadValue(list.element, element, list.list[index], list.context);
        },
        &state);
  }
  // Null clears the reference. When a name cannot be resolved the fault returns before SetObject,
  // so the member keeps the object it had.
  if (type.refTarget != nullptr) {
    if (v.is_null()) {
      static_cast<RefBase*>(member)->SetObject(nullptr);
      return Status::Ok();
    }
    if (v.size() == 1 && v.members()[0].value.is_string() &&
        (v.members()[0].key == "id" || v.members()[0].key == "path")) {
      const Member& named = v.members()[0];
      Result<Object*> found = context.ResolveNamed(named.key, named.value.string(), type.refTarget());
      if (!found) return found.status();
      static_cast<RefBase*>(member)->SetObject(found.value());
      return Status::Ok();
    }
  }
  // An integer goes to setEnum without a search among the names. A name that is not found falls
  // through, so the type's reader words the fault.
  if (type.setEnum != nullptr) {
    if (v.kind() == Value::Kind::Integer) {
      type.setEnum(member, v.integer());
      return Status::Ok();
    }
    if (v.is_string()) {
      if (const EnumInfo* info = type.enumInfo(); info != nullptr) {
        if (const EnumMember* named = info->FindName(v.string())) {
          type.setEnum(member, named->value);
          return Status::Ok();
        }
      }
    }
  }
  if (type.readText != nullptr && v.is_string()) return type.readText(member, v.string(), context);
  if (type.readTexts != nullptr && v.is_object()) {
    const std::span<const Member> members = v.members();
    constexpr size_t kFew = 8;
    TextMember fewTexts[kFew];
    std::vector<TextMember> manyTexts;
    TextMember* texts = fewTexts;
    if (members.size() > kFew) {
      manyTexts.resize(members.size());
      texts = manyTexts.data();
    }
    // One member that is not text stops the loop and sends the whole object through the JSON copy.
    // An empty object counts as all text and gives readTexts an empty span.
    bool allText = true;
    for (size_t i = 0; i < members.size() && allText; ++i) {
      allText = members[i].value.is_string();
      if (allText) texts[i] = {members[i].key, members[i].value.string()};
    }
    if (allText) {
      std::sort(texts, texts + members.size(), [](const TextMember& a, const TextMember& b) { return a.key < b.key; });
      return type.readTexts(member, std::span<const TextMember>(texts, members.size()), context);
    }
  }
  // Reached by the forms no branch above took, faulty ones included; this is the one path that
  // pays for building a JSON copy.
  return type.read(member, ToJson(v), context);
}

}  // namespace

std::optional<std::string> ReadFields(const TypeInfo& type, Object& owner, const Value& fields,
                                      ContentReadContext& context) {
  if (!fields.is_object()) return "expected " + type.name + " (an object), got " + KindName(fields);
  // Fields are located from the address of the Object part, so each field's address function has
  // to start from that pointer.
  void* address = static_cast<void*>(&owner);
  for (const Member& m : fields.members()) {
    const FieldInfo* field = type.FindField(m.key);
    if (field == nullptr) return "." + std::string(m.key) + ": unknown field of " + type.name;
    if (Status read = ReadValue(*field->type, field->address(address), m.value, context); !read) {
      return FieldFault(m.key, read.message());
    }
  }
  return std::nullopt;
}

// Cuts at the first ": ", so later ones stay in the message: ".pos.x: bad: y" gives field "pos.x"
// and message "bad: y". A fault without a path leaves `field` as it was.
void SplitFieldFault(const std::string& fault, std::string& field, std::string& message) {
  if (fault.starts_with(".")) {
    const size_t colon = fault.find(": ");
    if (colon != std::string::npos) {
      field = fault.substr(1, colon - 1);
      message = fault.substr(colon + 2);
      return;
    }
  }
  message = fault;
}

const TypeInfo* FindType(std::string_view name, std::string_view what, std::string& fault) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  if (const TypeInfo* type = registry.Find(name)) return type;
  // Tells an unknown name from a shared one: no registered type with this simple name means
  // unknown, otherwise their qualified names are listed. `fault` is written only when null is
  // returned.
  std::string candidates;
  for (const TypeInfo* type : registry.all()) {
    if (type->name == name) candidates += (candidates.empty() ? "" : ", ") + type->qualifiedName;
  }
  fault = candidates.empty() ? "unknown " + std::string(what) + " type '" + std::string(name) + "'"
                             : "'" + std::string(name) + "' names several types; write one of " + candidates;
  return nullptr;
}

// Gives different spellings of a path one form, "a//./b.json" becoming "a/b.json". The library
// keys its entries by this text, so two forms would load one file twice. `out` is written only on
// success.
std::optional<std::string> NormalisePath(std::string_view path, std::string& out) {
  const auto quoted = [path] { return "'" + std::string(path) + "'"; };
  if (path.empty()) return std::string("empty content path");
  if (path.front() == '/') return "content path " + quoted() + " must be relative to the content folder";
  if (path.find('\\') != std::string_view::npos) return "content path " + quoted() + " must use '/' separators";
  std::string result;
  result.reserve(path.size());
  size_t start = 0;
  // The bound includes path.size() so that a trailing '/' yields one last empty part, where substr
  // is still valid; the loop then ends because no further slash is found.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Refused wherever it stands, even in "a/../b", which would stay inside the folder.
    if (part == "..") return "content path " + quoted() + " leaves the content folder";
    if (!part.empty() && part != ".") {
      if (!result.empty()) result += '/';
      result += part;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // An empty result comes from paths such as "." that hold no name. The trailing slash needs its
  // own test because "a/" has already been reduced to "a".
  if (result.empty() || path.back() == '/') return "content path " + quoted() + " names no file";
  out = std::move(result);
  return std::nullopt;
}

}  // namespace engine::content
