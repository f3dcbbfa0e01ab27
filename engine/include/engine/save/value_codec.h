#pragma once
// How each C++ type the package stores turns into a StoredValue and back. A type the package
// does not know is a compile error, not a silent conversion (no double, no unsigned, no long).
// Storable: bool, std::int32_t, float, std::string, enumerations, std::vector<std::int32_t> and
// records (plain structs with a static Reflect, see engine/core/type_registry.h).
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/type_registry.h"
#include "engine/save/result.h"
#include "engine/save/stored_value.h"

namespace engine::save {

template <class T>
struct ValueCodec;  // no primary definition: only the types below are storable

template <class T>
concept Storable = requires(const T& value, const Json& json) {
  { ValueCodec<T>::kType } -> std::convertible_to<ValueType>;
  { ValueCodec<T>::Encode(value) } -> std::same_as<Result<Json>>;
  { ValueCodec<T>::Decode(json) } -> std::same_as<Result<T>>;
};

namespace detail {
Result<Json> EncodeFloat(float value);
Result<Json> EncodeText(const std::string& value);
}  // namespace detail

// Decode receives JSON that CheckStoredValue has accepted for kType.

template <>
struct ValueCodec<bool> {
  static constexpr ValueType kType = ValueType::Bool;
  static Result<Json> Encode(bool value) { return Json(value); }
  static Result<bool> Decode(const Json& json) { return json.get<bool>(); }
};

template <>
struct ValueCodec<std::int32_t> {
  static constexpr ValueType kType = ValueType::Int;
  static Result<Json> Encode(std::int32_t value) { return Json(value); }
  static Result<std::int32_t> Decode(const Json& json) { return json.get<std::int32_t>(); }
};

template <>
struct ValueCodec<float> {
  static constexpr ValueType kType = ValueType::Float;
  static Result<Json> Encode(float value) { return detail::EncodeFloat(value); }
  static Result<float> Decode(const Json& json) { return static_cast<float>(json.get<double>()); }
};

template <>
struct ValueCodec<std::string> {
  static constexpr ValueType kType = ValueType::Text;
  static Result<Json> Encode(const std::string& value) { return detail::EncodeText(value); }
  static Result<std::string> Decode(const Json& json) { return json.get<std::string>(); }
};

template <>
struct ValueCodec<std::vector<std::int32_t>> {
  static constexpr ValueType kType = ValueType::IntList;
  static Result<Json> Encode(const std::vector<std::int32_t>& value) { return Json(value); }
  static Result<std::vector<std::int32_t>> Decode(const Json& json) { return json.get<std::vector<std::int32_t>>(); }
};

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

  static Result<Json> Encode(E value) {
    if (const EnumInfo* info = GetEnumInfo<E>()) {
      if (const EnumMember* member = info->FindValue(static_cast<std::int64_t>(value))) return Json(member->name);
    }
    if constexpr (std::is_signed_v<Underlying>) {
      return Json(static_cast<std::int64_t>(value));
    } else {
      return Json(static_cast<std::uint64_t>(value));
    }
  }

  static Result<E> Decode(const Json& json) {
    if (json.is_string()) {
      const std::string& name = json.get_ref<const std::string&>();
      if (std::optional<E> member = EnumFromName<E>(name)) return *member;
      const EnumInfo* info = GetEnumInfo<E>();
      return Result<E>::Fail("'" + name + "' is not a member of " + (info != nullptr ? info->typeName : "the enumeration"));
    }
    if (json.is_number_unsigned()) {
      const auto raw = json.get<std::uint64_t>();
      if (raw > static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max())) return OutOfRange(std::to_string(raw));
      return static_cast<E>(static_cast<Underlying>(raw));
    }
    const auto raw = json.get<std::int64_t>();
    if constexpr (std::is_signed_v<Underlying>) {
      if (raw < static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()) ||
          raw > static_cast<std::int64_t>(std::numeric_limits<Underlying>::max())) {
        return OutOfRange(std::to_string(raw));
      }
    } else {
      if (raw < 0) return OutOfRange(std::to_string(raw));
    }
    return static_cast<E>(static_cast<Underlying>(raw));
  }

 private:
  static Result<E> OutOfRange(const std::string& number) {
    return Result<E>::Fail("enumeration value " + number + " is out of range");
  }
};

namespace detail {
// Why a record's JSON cannot be written faithfully (a float that is not finite would come back
// as null), or nothing.
std::optional<std::string> CheckRecordJson(const Json& json);
}  // namespace detail

// Records (plain structs with a static Reflect) are stored as the reflection writes them: an
// object of their named members, nested records and lists of records included. Members missing
// from the file keep the record's defaults; a member the record does not have is refused.
template <class T>
  requires engine::detail::Record<T>
struct ValueCodec<T> {
  static constexpr ValueType kType = ValueType::Record;
  static std::string RecordType() { return TypeOf<T>().name; }

  static Result<Json> Encode(const T& value) {
    Json json = engine::ToJson(value);
    if (auto why = detail::CheckRecordJson(json)) return Result<Json>::Fail(*why);
    return json;
  }
  static Result<T> Decode(const Json& json) {
    T record{};
    if (auto why = engine::FromJson(json, record)) return Result<T>::Fail(*why);
    return record;
  }
};

// The record type name a stored T carries; empty for every type but records.
template <Storable T>
std::string RecordTypeOf() {
  if constexpr (ValueCodec<T>::kType == ValueType::Record) {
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
    Result<Json> encoded = ValueCodec<T>::Encode(value);
    if (!encoded) return Result<StoredValue>::Fail(encoded.message());
    return StoredValue{ValueCodec<T>::kType, std::move(encoded).value(), RecordTypeOf<T>()};
  } catch (const std::exception& e) {
    return Result<StoredValue>::Fail(std::string("unexpected failure: ") + e.what());
  }
}

}  // namespace engine::save
