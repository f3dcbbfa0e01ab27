#pragma once
// How each C++ type the package stores turns into a StoredValue and back. A type the package
// does not know is a compile error, not a silent conversion (no double, no unsigned, no long).
// Storable: bool, std::int32_t, float, std::string, enumerations, std::vector<std::int32_t> and
// records (plain structs with a static Reflect, see engine/core/type_registry.h) and lists of
// records. No JSON is touched here: Json is only declared (see engine/core/type_info.h).
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/type_info.h"
#include "engine/save/result.h"
#include "engine/save/stored_value.h"

namespace engine::save {

template <class T>
struct ValueCodec;  // no primary definition: only the types below are storable

// Encode writes the value's JSON form into `out`; Decode receives JSON that CheckStoredValue has
// accepted for kType. The bodies that touch JSON are in value_codec.cpp.
template <class T>
concept Storable = requires(const T& value, const Json& json, Json& out) {
  { ValueCodec<T>::kType } -> std::convertible_to<ValueType>;
  { ValueCodec<T>::Encode(value, out) } -> std::same_as<Status>;
  { ValueCodec<T>::Decode(json) } -> std::same_as<Result<T>>;
};

template <>
struct ValueCodec<bool> {
  static constexpr ValueType kType = ValueType::Bool;
  static Status Encode(bool value, Json& out);
  static Result<bool> Decode(const Json& json);
};

template <>
struct ValueCodec<std::int32_t> {
  static constexpr ValueType kType = ValueType::Int;
  static Status Encode(std::int32_t value, Json& out);
  static Result<std::int32_t> Decode(const Json& json);
};

template <>
struct ValueCodec<float> {
  static constexpr ValueType kType = ValueType::Float;
  static Status Encode(float value, Json& out);
  static Result<float> Decode(const Json& json);
};

template <>
struct ValueCodec<std::string> {
  static constexpr ValueType kType = ValueType::Text;
  static Status Encode(const std::string& value, Json& out);
  static Result<std::string> Decode(const Json& json);
};

template <>
struct ValueCodec<std::vector<std::int32_t>> {
  static constexpr ValueType kType = ValueType::IntList;
  static Status Encode(const std::vector<std::int32_t>& value, Json& out);
  static Result<std::vector<std::int32_t>> Decode(const Json& json);
};

namespace detail {
// The member's name when `info` is registered and `raw` names a member, else the number
// (`isSigned` tells how the underlying type reads `raw`).
void EncodeEnum(const EnumInfo* info, std::int64_t raw, bool isSigned, Json& out);
// A member name, or a number in [min, max] of the underlying type; the value's bits come back
// as an int64.
Result<std::int64_t> DecodeEnum(const Json& json, const EnumInfo* info, bool isSigned, std::int64_t min,
                                std::uint64_t max);
// A record through its registered fields; encoding fails when its JSON cannot be written
// faithfully (a float that is not finite would come back as null).
Status EncodeRecord(const TypeInfo& type, const void* record, Json& out);
Status DecodeRecord(const TypeInfo& type, void* record, const Json& json);
// The JSON array of a list of records, element by element.
void MakeRecordArray(Json& out, size_t size);
Json& RecordArrayElement(Json& array, size_t index);
const Json& RecordArrayElement(const Json& array, size_t index);
size_t RecordArraySize(const Json& array);
}  // namespace detail

// Enumerations are written as the reflection writes them: the member's name when the
// enumeration is registered and the value is a member, else the underlying integer. Both forms
// read back; a name that is no member, or a number outside the underlying type's range, is
// refused. Whether a number names a member is the caller's business (the game checks its own
// ranges, e.g. grades).
template <class E>
  requires std::is_enum_v<E>
struct ValueCodec<E> {
  using Underlying = std::underlying_type_t<E>;
  static constexpr ValueType kType = ValueType::Enum;

  static Status Encode(E value, Json& out) {
    detail::EncodeEnum(GetEnumInfo<E>(), static_cast<std::int64_t>(value), std::is_signed_v<Underlying>, out);
    return Status::Ok();
  }

  static Result<E> Decode(const Json& json) {
    Result<std::int64_t> raw =
        detail::DecodeEnum(json, GetEnumInfo<E>(), std::is_signed_v<Underlying>,
                           static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()),
                           static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max()));
    if (!raw) return Result<E>::Fail(raw.message());
    return static_cast<E>(static_cast<Underlying>(raw.value()));
  }
};

// Records (plain structs with a static Reflect) are stored as the reflection writes them: an
// object of their named members, nested records and lists of records included. Members missing
// from the file keep the record's defaults; a member the record does not have is refused.
template <class T>
  requires engine::detail::Record<T>
struct ValueCodec<T> {
  static constexpr ValueType kType = ValueType::Record;
  static std::string RecordType() { return TypeOf<T>().name; }

  static Status Encode(const T& value, Json& out) { return detail::EncodeRecord(TypeOf<T>(), &value, out); }
  static Result<T> Decode(const Json& json) {
    T record{};
    if (Status read = detail::DecodeRecord(TypeOf<T>(), &record, json); !read) return Result<T>::Fail(read.message());
    return record;
  }
};

// Lists of records: an array of the elements as records are stored, under the elements' type.
template <class T>
  requires engine::detail::Record<T>
struct ValueCodec<std::vector<T>> {
  static constexpr ValueType kType = ValueType::RecordList;
  static std::string RecordType() { return TypeOf<T>().name; }

  static Status Encode(const std::vector<T>& value, Json& out) {
    detail::MakeRecordArray(out, value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      if (Status element = detail::EncodeRecord(TypeOf<T>(), &value[i], detail::RecordArrayElement(out, i)); !element) {
        return Status::Fail("[" + std::to_string(i) + "]: " + element.message());
      }
    }
    return Status::Ok();
  }
  static Result<std::vector<T>> Decode(const Json& json) {
    std::vector<T> records(detail::RecordArraySize(json));
    for (size_t i = 0; i < records.size(); ++i) {
      if (Status read = detail::DecodeRecord(TypeOf<T>(), &records[i], detail::RecordArrayElement(json, i)); !read) {
        return Result<std::vector<T>>::Fail("[" + std::to_string(i) + "]: " + read.message());
      }
    }
    return records;
  }
};

// The record type name a stored T carries; empty for every type but records and their lists.
template <Storable T>
std::string RecordTypeOf() {
  if constexpr (ValueCodec<T>::kType == ValueType::Record || ValueCodec<T>::kType == ValueType::RecordList) {
    return ValueCodec<T>::RecordType();
  } else {
    return {};
  }
}

// `value` as the package stores it; a failure (its reason) for a value it cannot store, such as a
// float that is not a finite number.
template <Storable T>
Result<StoredValue> EncodeValue(const T& value) {
  try {
    StoredValue stored{ValueCodec<T>::kType, {}, RecordTypeOf<T>()};
    if (Status encoded = ValueCodec<T>::Encode(value, stored.value.get()); !encoded) {
      return Result<StoredValue>::From(encoded);
    }
    return stored;
  } catch (const std::exception& e) {
    return Result<StoredValue>::Fail(std::string("unexpected failure: ") + e.what());
  }
}

}  // namespace engine::save
