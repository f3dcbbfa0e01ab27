#pragma once
// Composite formatting for the game's texts: "{0}", "{0:00}", "{1:00.00}", "{0:0.##}", "{0:F0}",
// "{0:N0}", "{{" and "}}". Invariant culture (a dot for decimals). A float argument prints as its
// shortest round-trip text ("87.8"), a bool as "True"/"False", an enumeration as its member name.
// Digit formats round half away from zero on the exact binary value of the number.
// A malformed template never throws: what cannot be read is kept as literal text, and a missing
// argument leaves its placeholder in place.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/enum_names.h"

namespace engine {

class FormatArg {
 public:
  using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string>;

  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>)
  FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}  // NOLINT(google-explicit-constructor)
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
  FormatArg(T v) : value_(static_cast<std::uint64_t>(v)) {}  // NOLINT
  FormatArg(float v) : value_(v) {}                           // NOLINT
  FormatArg(double v) : value_(v) {}                          // NOLINT
  FormatArg(bool v) : value_(v) {}                            // NOLINT
  FormatArg(const char* v) : value_(std::string(v)) {}        // NOLINT
  FormatArg(std::string_view v) : value_(std::string(v)) {}   // NOLINT
  FormatArg(const std::string& v) : value_(v) {}              // NOLINT
  template <class E>
    requires std::is_enum_v<E>
  FormatArg(E v) : value_(EnumName(v)) {}  // NOLINT

  const Value& value() const { return value_; }

 private:
  Value value_;
};

std::string FormatArgs(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatArgs(format, {FormatArg(args)...});
}

// One value with one format specifier ("00.00", "F2", "" for the default text).
std::string FormatValue(const FormatArg& value, std::string_view specifier);

// Shortest text that reads back to the same float ("87.8", "1E-06").
std::string ShortestText(float value);
std::string ShortestText(double value);

}  // namespace engine
