/*
 * Turns typed values into JSON entries and back, and decides which values are acceptable.
 * EntryFromValue writes a type name and the value, plus a record name for the two record types;
 * ValueFromEntry takes this apart again and passes the result through CheckStoredValue. The save
 * package runs the same check before it writes, so both directions share one set of rules.
 */
#include "engine/save/stored_value.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::save {
namespace {

// These names are what the files hold, so renaming one makes existing entries fail as an unknown
// type. A new type needs a row here and a case in CheckStoredValue.
constexpr std::array<std::pair<ValueType, const char*>, 8> kTypeNames{{
    {ValueType::Bool, "bool"},
    {ValueType::Int, "int"},
    {ValueType::Float, "float"},
    {ValueType::Text, "text"},
    {ValueType::Enum, "enum"},
    {ValueType::IntList, "intList"},
    {ValueType::Record, "record"},
    {ValueType::RecordList, "recordList"},
}};

bool NamesRecords(ValueType type) { return type == ValueType::Record || type == ValueType::RecordList; }

bool IsInt32(const Json& json) {
  // Unsigned numbers are tested first because is_number_integer is true for them too. Read as a
  // signed 64-bit number, 18446744073709551615 would turn into -1 and pass.
  if (json.is_number_unsigned()) {
    return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  }
  if (json.is_number_integer()) {
    const auto v = json.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
  }
  return false;
}

// Smallest magnitude that rounds to an infinite float: the largest float plus half its step.
// The shortest text of the largest float ("3.4028235e+38") reads as a double just above it.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

// A JSON number that reads as a finite float (an integer in the file is accepted, "3" is 3.0f).
bool IsFiniteFloat(const Json& json) {
  if (!json.is_number()) return false;
  const double v = json.get<double>();
  // 1e39 is a finite double but lies past the float limit of about 3.4e38, so it is refused.
  return std::isfinite(v) && std::fabs(v) < kFloatOverflow;
}

}  // namespace

const char* ValueTypeName(ValueType type) {
  for (const auto& [t, name] : kTypeNames) {
    if (t == type) return name;
  }
  return "unknown";
}

std::optional<ValueType> ValueTypeFromName(std::string_view name) {
  for (const auto& [t, n] : kTypeNames) {
    if (name == n) return t;
  }
  return std::nullopt;
}

// The lead byte tells how many bytes the character takes and gives its first bits; each following
// byte adds six more.
bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    // A character cut off at the end of the text is refused before the loop below could read past
    // it.
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // For the bytes E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC, the euro sign.
      code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    static constexpr std::array<std::uint32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by length: the bytes C0 80 decode to 0, below the 0x80 a two-byte form
    // must reach, so they are refused.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Returns the reason for refusal, or nothing when the value fits its type.
std::optional<std::string> CheckStoredValue(const StoredValue& value) {
  const Json& v = value.value.get();
  switch (value.type) {
    case ValueType::Bool:
      if (!v.is_boolean()) return std::string("a bool value must be true or false");
      return std::nullopt;
    case ValueType::Int:
      if (!IsInt32(v)) return std::string("an int value must be an integer in the 32-bit range");
      return std::nullopt;
    case ValueType::Float:
      if (!IsFiniteFloat(v)) return std::string("a float value must be a finite number in the float range");
      return std::nullopt;
    case ValueType::Text:
      if (!v.is_string()) return std::string("a text value must be a string");
      // The JSON library throws when it prints a string that is not UTF-8, so such text is refused
      // before it gets that far.
      if (!IsValidUtf8(v.get_ref<const std::string&>())) return std::string("a text value must be UTF-8");
      return std::nullopt;
    case ValueType::Enum:
      // Any integer passes, without the 32-bit limit of Int, and a name need only be non-empty.
      // Whether it is a real member is not tested here.
      if (v.is_number_integer()) return std::nullopt;
      if (v.is_string() && !v.get_ref<const std::string&>().empty()) return std::nullopt;
      return std::string("an enum value must be a member name or an integer");
    case ValueType::IntList:
      if (!v.is_array()) return std::string("an intList value must be an array");
      for (const Json& element : v) {
        if (!IsInt32(element)) return std::string("every intList element must be an integer in the 32-bit range");
      }
      return std::nullopt;
    case ValueType::Record:
      // Only the outer shape and the record name are checked; the fields inside are not looked at.
      if (!v.is_object()) return std::string("a record value must be an object");
      if (value.recordType.empty()) return std::string("a record value must name its record type");
      return std::nullopt;
    case ValueType::RecordList:
      if (!v.is_array()) return std::string("a recordList value must be an array");
      for (const Json& element : v) {
        if (!element.is_object()) return std::string("every recordList element must be an object");
      }
      if (value.recordType.empty()) return std::string("a recordList value must name its record type");
      return std::nullopt;
  }
  // Reached only when the type is none of the listed values.
  return std::string("unknown value type");
}

std::string DescribeType(ValueType type, std::string_view recordType) {
  std::string text = ValueTypeName(type);
  if (NamesRecords(type) && !recordType.empty()) text += " " + std::string(recordType);
  return text;
}

Json EntryFromValue(const StoredValue& value) {
  // The library reads this list of name and value pairs as an object, so an int 5 becomes {"type":
  // "int", "value": 5}.
  Json entry{{"type", ValueTypeName(value.type)}, {"value", value.value.get()}};
  if (NamesRecords(value.type)) entry["record"] = value.recordType;
  return entry;
}

std::optional<std::string> ValueFromEntry(const Json& entry, StoredValue& out) {
  if (!entry.is_object()) return std::string("the entry is not an object");
  const auto typeIt = entry.find("type");
  if (typeIt == entry.end() || !typeIt->is_string()) return std::string("the entry has no type");
  const std::optional<ValueType> type = ValueTypeFromName(typeIt->get_ref<const std::string&>());
  if (!type) return "unknown type '" + typeIt->get<std::string>() + "'";
  const auto valueIt = entry.find("value");
  if (valueIt == entry.end()) return std::string("the entry has no value");
  StoredValue read{*type, *valueIt, {}};
  if (NamesRecords(*type)) {
    const auto recordIt = entry.find("record");
    // Only a missing or non-string name fails here; an empty one is refused by CheckStoredValue
    // below.
    if (recordIt == entry.end() || !recordIt->is_string()) return std::string("the record entry has no record type");
    read.recordType = recordIt->get<std::string>();
  }
  if (auto why = CheckStoredValue(read)) return why;
  // Assigned only after the checks passed, so on failure the caller's value is unchanged.
  out = std::move(read);
  return std::nullopt;
}

}  // namespace engine::save
