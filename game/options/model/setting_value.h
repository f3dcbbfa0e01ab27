#pragma once
// SettingValue: a setting's value without its static type, as the widgets hand it around. It
// carries its type: a bool, a 32-bit int, a float, a text or a value of one enumeration. The
// conversions are the ones the settings accept: numbers (bools, ints, floats, enumeration values
// and numeric text) to a float or an int; anything else only as exactly its own type.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/result.h"

namespace NewUIManager::OptionsManager {

class SettingValue {
 public:
  enum class Kind { Bool, Int, Float, Text, Enum };

  SettingValue() = default;
  static SettingValue Of(bool value) { return SettingValue(Kind::Bool, value ? 1 : 0, 0.0f, {}); }
  static SettingValue Of(std::int32_t value) { return SettingValue(Kind::Int, value, 0.0f, {}); }
  static SettingValue Of(float value) { return SettingValue(Kind::Float, 0, value, {}); }
  static SettingValue Of(std::string text) { return SettingValue(Kind::Text, 0, 0.0f, std::move(text)); }
  static SettingValue Of(const char* text) { return Of(std::string(text)); }
  template <class E>
    requires std::is_enum_v<E>
  static SettingValue Of(E value) {
    SettingValue v(Kind::Enum, static_cast<std::int64_t>(value), 0.0f, {});
    v.enumType_ = std::type_index(typeid(E));
    v.enumInfo_ = engine::GetEnumInfo<E>();
    return v;
  }

  Kind kind() const { return kind_; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInt() const { return kind_ == Kind::Int; }
  bool IsFloat() const { return kind_ == Kind::Float; }
  bool IsEnum() const { return kind_ == Kind::Enum; }
  // A value of exactly the enumeration E.
  template <class E>
    requires std::is_enum_v<E>
  bool Is() const {
    return kind_ == Kind::Enum && enumType_ == std::type_index(typeid(E));
  }

  // The value when it is exactly of type T (bool, int, float, text or the enumeration T).
  template <class T>
  std::optional<T> As() const;

  // The numeric conversions: bools give 1 or 0, enumeration values their number, text is read as
  // an invariant-culture number. A float given to ToInt rounds to the nearest integer, halves to
  // the even neighbour; a number beyond the int's range, a text that is no number, or (for
  // ToFloat) one beyond the float's range fails with a message.
  engine::Result<float> ToFloat() const;
  engine::Result<std::int32_t> ToInt() const;

  // The value's type as the messages name it: "Boolean", "Int32", "Single", "String", or the
  // enumeration's registered name.
  std::string TypeName() const;
  // The value as text: "True", "3", "0.5", the text, or the enumeration member's name.
  std::string ToString() const;

  // For an enumeration value: its number, and every value of its enumeration in ascending order
  // (empty when the enumeration is not registered).
  std::int64_t enumNumber() const { return integer_; }
  std::vector<SettingValue> EnumMembers() const;
  // The member of the same enumeration with number `number`.
  SettingValue WithEnumNumber(std::int64_t number) const;

  bool operator==(const SettingValue& other) const;

 private:
  SettingValue(Kind kind, std::int64_t integer, float real, std::string text)
      : kind_(kind), integer_(integer), real_(real), text_(std::move(text)) {}

  Kind kind_ = Kind::Int;
  std::int64_t integer_ = 0;  // bool, int and enumeration values
  float real_ = 0.0f;
  std::string text_;
  std::type_index enumType_ = std::type_index(typeid(void));
  const engine::EnumInfo* enumInfo_ = nullptr;
};

template <class T>
std::optional<T> SettingValue::As() const {
  if constexpr (std::is_same_v<T, bool>) {
    if (kind_ == Kind::Bool) return integer_ != 0;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (kind_ == Kind::Int) return static_cast<std::int32_t>(integer_);
  } else if constexpr (std::is_same_v<T, float>) {
    if (kind_ == Kind::Float) return real_;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (kind_ == Kind::Text) return text_;
  } else if constexpr (std::is_enum_v<T>) {
    if (Is<T>()) return static_cast<T>(integer_);
  }
  return std::nullopt;
}

}  // namespace NewUIManager::OptionsManager
