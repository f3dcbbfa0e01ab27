#pragma once
// A value as it sits in a save file: its type tag and its JSON form.
//
// On disk every key holds {"type": <tag>, "value": <json>}, so an int and a float (or a bool and
// an int) are never confused when a file is read back:
//   bool     -> "bool",    true / false
//   int32    -> "int",     an integer in the 32-bit range
//   float    -> "float",   a finite number, written as the float's shortest round-trip text
//   text     -> "text",    a UTF-8 string
//   enum     -> "enum",    the member's name when the enumeration is registered (as records
//                          and content write enumerations), else its underlying integer; both
//                          forms read back
//   int list -> "intList", an array of 32-bit integers
//   record   -> "record",  an object of the record's named members, as the reflection writes
//                          it, with the record's type name beside it ("record": "GlobalStats")
//   records  -> "recordList", an array of such objects, all of one record type, named beside
//                          it the same way
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_value.h"

namespace engine::save {

using Json = nlohmann::json;

enum class ValueType { Bool, Int, Float, Text, Enum, IntList, Record, RecordList };

// The tag written to disk ("bool", "int", ...).
const char* ValueTypeName(ValueType type);
std::optional<ValueType> ValueTypeFromName(std::string_view name);

struct StoredValue {
  ValueType type = ValueType::Int;
  JsonValue value;
  // The record's registered type name (of a list's elements); empty for every other type.
  std::string recordType;
};

// "int", "record GlobalStats": the type as messages name it.
std::string DescribeType(ValueType type, std::string_view recordType);

// Why `value` cannot be a stored value of its type, or nothing when it can.
std::optional<std::string> CheckStoredValue(const StoredValue& value);

// The on-disk entry for a value, and back. Reading names what is wrong with a damaged entry.
Json EntryFromValue(const StoredValue& value);
std::optional<std::string> ValueFromEntry(const Json& entry, StoredValue& out);

bool IsValidUtf8(std::string_view text);

}  // namespace engine::save
