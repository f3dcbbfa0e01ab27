/*
 * Converts, prints and compares values whose type is known only at run time, each method choosing
 * by kind_. Bools, ints and enumeration values share integer_, while floats and texts have members
 * of their own. Conversions report failure through a Result with a message and leave the value as
 * it was.
 */
#include "options/model/setting_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace NewUIManager::OptionsManager {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes a leading minus but no plus, so one plus is dropped: " +5 " reads as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

// The whole text as one number (a dot for decimals), or why not.
engine::Result<double> ParseNumber(const std::string& text) {
  const std::string_view t = Trimmed(text);
  double value = 0.0;
  // from_chars ignores the locale and stops at the first character it cannot use. Comparing `end`
  // with the end of the text therefore refuses "3,5" and "12px" instead of reading them as 3 and
  // 12.
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || error != std::errc() || end != t.data() + t.size()) {
    return engine::Result<double>::Fail("'" + text + "' não é um número");
  }
  return value;
}

}  // namespace

engine::Result<float> SettingValue::ToFloat() const {
  switch (kind_) {
    case Kind::Bool:
    case Kind::Int:
    // A float holds whole numbers exactly only up to 16777216, so the int 16777217 comes out as
    // 16777216.
    case Kind::Enum: return static_cast<float>(integer_);
    case Kind::Float: return real_;
    case Kind::Text: {
      engine::Result<double> number = ParseNumber(text_);
      if (!number) return engine::Result<float>::Fail(number.message());
      const double d = number.value();
      // A finite number too large for a float, such as "1e39", is refused before the narrowing
      // cast. The text "inf" parses as infinity and passes this test; a float setting then refuses
      // it in Set.
      if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return engine::Result<float>::Fail("'" + text_ + "' está fora do intervalo de um Single");
      }
      return static_cast<float>(d);
    }
  }
  return engine::Result<float>::Fail("tipo desconhecido");
}

engine::Result<std::int32_t> SettingValue::ToInt() const {
  constexpr auto kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr auto kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  auto inRange = [&](double d) -> engine::Result<std::int32_t> {
    // The limits lie half a step outside the int range because rounding follows: 2147483647.4
    // becomes 2147483647, but 2147483647.5 would round to 2147483648 and is refused. At the lower
    // end -2147483648.5 rounds to the even -2147483648 and is accepted. The test has to precede
    // the cast, which is undefined for a number that does not fit.
    if (!std::isfinite(d) || d < kMin - 0.5 || d >= kMax + 0.5) {
      return engine::Result<std::int32_t>::Fail(ToString() + " está fora do intervalo de um Int32");
    }
    return static_cast<std::int32_t>(std::nearbyint(d));  // the default rounding: halves to even
  };
  switch (kind_) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Enum: return inRange(static_cast<double>(integer_));
    case Kind::Float: return inRange(static_cast<double>(real_));
    case Kind::Text: {
      // Only whole numbers read as an int from text ("2.5" does not).
      const std::string_view t = Trimmed(text_);
      // Parsed as 64 bits so that "3000000000" is reported as out of range, not as something other
      // than a whole number.
      std::int64_t value = 0;
      const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
      if (t.empty() || error != std::errc() || end != t.data() + t.size()) {
        return engine::Result<std::int32_t>::Fail("'" + text_ + "' não é um número inteiro");
      }
      return inRange(static_cast<double>(value));
    }
  }
  return engine::Result<std::int32_t>::Fail("tipo desconhecido");
}

std::string SettingValue::TypeName() const {
  switch (kind_) {
    case Kind::Bool: return "Boolean";
    case Kind::Int: return "Int32";
    case Kind::Float: return "Single";
    case Kind::Text: return "String";
    case Kind::Enum: return enumInfo_ != nullptr ? enumInfo_->typeName : "Enum";
  }
  return "?";
}

std::string SettingValue::ToString() const {
  switch (kind_) {
    case Kind::Bool: return integer_ != 0 ? "True" : "False";
    case Kind::Int: return std::to_string(integer_);
    case Kind::Float: return engine::ShortestText(real_);
    case Kind::Text: return text_;
    case Kind::Enum:
      // A number without a named member, or an enumeration without registered information, is
      // printed as digits.
      if (enumInfo_ != nullptr) {
        if (const engine::EnumMember* m = enumInfo_->FindValue(integer_)) return m->name;
      }
      return std::to_string(integer_);
  }
  return "";
}

std::vector<SettingValue> SettingValue::EnumMembers() const {
  std::vector<SettingValue> out;
  if (kind_ != Kind::Enum || enumInfo_ == nullptr) return out;
  std::vector<std::int64_t> numbers;
  for (const engine::EnumMember& m : enumInfo_->members) numbers.push_back(m.value);
  // Two names may share one number, and unique drops only neighbouring repeats, hence the sort
  // first: 2, 0, 2 becomes 0, 2.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  for (std::int64_t n : numbers) out.push_back(WithEnumNumber(n));
  return out;
}

// The copy keeps the enumeration's type and names. The number is not checked against the members,
// so one without a member is kept and prints as digits.
SettingValue SettingValue::WithEnumNumber(std::int64_t number) const {
  SettingValue v = *this;
  v.integer_ = number;
  return v;
}

bool SettingValue::operator==(const SettingValue& other) const {
  // Values of different kinds are never equal, even when they convert to the same number: true, 1
  // and 1.0f all differ.
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Float: return real_ == other.real_;
    case Kind::Text: return text_ == other.text_;
    // The type counts too, since the zero members of two enumerations share the number 0.
    case Kind::Enum: return enumType_ == other.enumType_ && integer_ == other.integer_;
    default: return integer_ == other.integer_;
  }
}

}  // namespace NewUIManager::OptionsManager
