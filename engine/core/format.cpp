/*
 * Fills numbered placeholders such as {0,8:F2} in a text and turns numbers into text by standard
 * or custom specifiers. FormatArgs parses the placeholders and passes each argument to
 * FormatValue, which packs numbers into a Number and picks FormatStandard or FormatCustom. Fixed,
 * grouped, percent and custom output goes through a Decimal, which is rounded by RoundAt and laid
 * out by Layout, so rounding works on decimal digits and not on binary fractions. Default text for
 * real numbers skips that path and uses the shortest digits that read back to the same value.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

// A finite non-negative number as decimal digits: value = 0.digits x 10^exponent.
struct Decimal {
  // Trailing zeros are dropped too: 1250 is "125" with exponent 4, and 0.05 is "5" with exponent
  // -1.
  std::string digits;  // no leading zeros unless the value is zero ("")
  int exponent = 0;
  bool negative = false;
};

// Decimal text of v rounded to `significant` digits (the precision the platform's text
// conversion keeps: 7 digits for single precision, 15 for double).
Decimal ToDecimal(double v, int significant) {
  Decimal d;
  d.negative = std::signbit(v);
  v = std::fabs(v);
  if (v == 0.0) return d;
  char buf[64];
  // The precision of scientific text counts digits after the point, hence one less. 1234.5678 at 7
  // digits becomes "1.234568e+03".
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
  std::string text(buf, res.ptr);
  const size_t e = text.find('e');
  const int exp10 = std::atoi(text.c_str() + e + 1);
  std::string digits;
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  // Scientific text has one digit before the point and Decimal has none, so "1.234568e+03" becomes
  // "1234568" with exponent 4.
  d.exponent = exp10 + 1;
  return d;
}

// Integers keep every digit, with no limit of 7 or 15.
Decimal ToDecimal(std::uint64_t v, bool negative) {
  Decimal d;
  d.negative = negative;
  if (v == 0) return d;
  d.digits = std::to_string(v);
  // Must be taken before the zeros are cut: 1200 has exponent 4 and then keeps only "12".
  d.exponent = static_cast<int>(d.digits.size());
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds to `decimals` digits after the point, half away from zero.
void RoundAt(Decimal& d, int decimals) {
  // For 12.345 at 2 decimals the digits are "12345" and the exponent is 2, so keep is 4. The fifth
  // digit, 5, rounds "1234" up to "1235", giving 12.35.
  const int keep = d.exponent + decimals;  // digits that survive
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first digit lies beyond the rounding place, so the value is zero: 0.004 at 1 decimal has
  // exponent -2 and keep -1.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    // The carry ran past the first digit. 9.99 at 1 decimal goes from "99" to "00", then to "100"
    // with exponent 2, which is 10. With keep = 0 the digits are empty and the same step turns 0.5
    // into 1.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exponent += 1;
    } else {
      d.digits[static_cast<size_t>(i)] += 1;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

char DigitAt(const Decimal& d, int position) {  // position 0 = first digit after the point
  const int index = d.exponent + position;
  // Positions outside the stored digits read as zero. This restores the zeros that were cut from
  // 1200 and those after the point in 0.05.
  if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<size_t>(index)];
}

// Lays out a rounded decimal: at least minInt integer digits, between minDec and maxDec
// decimals, optional thousands groups.
std::string Layout(const Decimal& d, int minInt, int minDec, int maxDec, bool groups) {
  std::string integer;
  // Walks the integer digits from the left. A value below 1 yields none, and the padding to minInt
  // then supplies the "0".
  for (int p = -std::max(d.exponent, 0); p < 0; ++p) integer += DigitAt(d, p);
  while (static_cast<int>(integer.size()) < minInt) integer.insert(integer.begin(), '0');
  if (groups && integer.size() > 3) {
    std::string grouped;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
      // A comma goes wherever the number of digits still to come is a multiple of three: 1234567
      // gets one before 6 and one before 3 remaining digits, giving 1,234,567.
      if (i > 0 && (n - i) % 3 == 0) grouped += ',';
      grouped += integer[static_cast<size_t>(i)];
    }
    integer = grouped;
  }
  std::string fraction;
  // All maxDec decimals are laid out first, then zeros at the end are removed down to minDec: 1.5
  // with 1 to 3 decimals goes from "500" to "5".
  for (int p = 0; p < maxDec; ++p) fraction += DigitAt(d, p);
  while (static_cast<int>(fraction.size()) > minDec && fraction.back() == '0') fraction.pop_back();
  std::string out;
  // Zero has no digits, so -0.001 rounded to 2 decimals prints as 0.00.
  if (d.negative && !d.digits.empty()) out += '-';
  out += integer;
  if (!fraction.empty()) out += '.' + fraction;
  return out;
}

bool IsStandardFormatSpecifier(std::string_view specifier) {
  if (specifier.empty()) return false;
  const char c = specifier[0];
  if (std::string_view("FfNnDdGgPpEeRr").find(c) == std::string_view::npos) return false;
  for (size_t i = 1; i < specifier.size(); ++i) {
    if (specifier[i] < '0' || specifier[i] > '9') return false;
  }
  // One letter and at most two digits: "F12" is standard, while "F100" is left to FormatCustom.
  return specifier.size() <= 3;
}

// Integers use magnitude and negative, which covers the full signed and unsigned 64-bit ranges;
// other values use real. With neither flag set the value is a double.
struct Number {
  bool isInteger = false;
  bool isFloat = false;  // single precision
  double real = 0.0;
  std::uint64_t magnitude = 0;
  bool negative = false;
};

Decimal DecimalOf(const Number& n) {
  if (n.isInteger) return ToDecimal(n.magnitude, n.negative);
  // A float widened to double shows noise: 0.1f becomes 0.10000000149. Seven digits bring back
  // 0.1.
  return ToDecimal(n.real, n.isFloat ? 7 : 15);
}

std::string FormatStandard(const Number& n, std::string_view specifier) {
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(specifier[0])));
  const bool hasPrecision = specifier.size() > 1;
  // -1 stands for no precision, which keeps "F" (2 decimals) apart from "F0".
  const int precision = hasPrecision ? std::atoi(std::string(specifier.substr(1)).c_str()) : -1;
  // Must come before any Decimal is made, since infinity and NaN have no digits to split.
  if (!n.isInteger && !std::isfinite(n.real)) {
    return std::isnan(n.real) ? "NaN" : (n.real > 0 ? "Infinity" : "-Infinity");
  }
  switch (kind) {
    case 'F':
    case 'N': {
      const int decimals = hasPrecision ? precision : 2;
      Decimal d = DecimalOf(n);
      RoundAt(d, decimals);
      // Equal minimum and maximum decimals fix the count, so 2.5 with "F2" prints 2.50.
      return Layout(d, 1, decimals, decimals, kind == 'N');
    }
    case 'D': {
      // Real numbers have no D form and get the default text.
      if (!n.isInteger) break;
      Decimal d = DecimalOf(n);
      // The precision is a minimum width without the sign: -42 with "D5" prints -00042.
      return Layout(d, std::max(precision, 1), 0, 0, false);
    }
    case 'P': {
      const int decimals = hasPrecision ? precision : 2;
      Number scaled = n;
      // Integers are scaled as doubles, because multiplying the 64-bit magnitude by 100 could
      // overflow.
      if (n.isInteger) {
        scaled.isInteger = false;
        scaled.real = (n.negative ? -1.0 : 1.0) * static_cast<double>(n.magnitude);
      }
      scaled.real *= 100.0;
      Decimal d = DecimalOf(scaled);
      RoundAt(d, decimals);
      // 0.256 is scaled to 25.6 and, with the default 2 decimals, prints "25.60 %".
      return Layout(d, 1, decimals, decimals, true) + " %";
    }
    default:
      break;
  }
  // G, R, E and anything else: the default text.
  if (n.isInteger) return (n.negative ? "-" : "") + std::to_string(n.magnitude);
  return n.isFloat ? ShortestText(static_cast<float>(n.real)) : ShortestText(n.real);
}

std::string FormatCustom(const Number& n, std::string_view specifier) {
  // Only the first section of a ";"-separated format is used.
  const size_t semi = specifier.find(';');
  if (semi != std::string_view::npos) specifier = specifier.substr(0, semi);
  if (!n.isInteger && !std::isfinite(n.real)) return FormatStandard(n, "G");

  int minInt = 0;
  int minDec = 0;
  int maxDec = 0;
  bool seenPoint = false;
  bool groups = false;
  bool percent = false;
  std::string prefix;
  std::string suffix;
  bool seenPlaceholder = false;
  // Reads the pattern once to collect counts and literals; digits are produced afterwards.
  // "#,##0.00" sets groups, minInt = 1 and minDec = maxDec = 2, so 1234.5 prints 1,234.50.
  for (size_t i = 0; i < specifier.size(); ++i) {
    const char c = specifier[i];
    if (c == '0' || c == '#') {
      seenPlaceholder = true;
      if (seenPoint) {
        ++maxDec;
        // A 0 also makes the # places before it mandatory: "0.#0" always shows two decimals.
        if (c == '0') minDec = maxDec;
      } else if (c == '0') {
        ++minInt;
      }
    } else if (c == '.') {
      seenPoint = true;
    } else if (c == ',') {
      // A comma counts only after a placeholder and before the point; elsewhere it is dropped.
      if (!seenPoint && seenPlaceholder) groups = true;
    } else {
      std::string literal;
      if ((c == '\'' || c == '"')) {
        const size_t end = specifier.find(c, i + 1);
        literal = std::string(specifier.substr(i + 1, (end == std::string_view::npos ? specifier.size() : end) - i - 1));
        // Leaves i on the closing quote, and the loop's own step moves past it. Without a closing
        // quote the rest of the pattern is literal.
        i = end == std::string_view::npos ? specifier.size() : end;
      } else if (c == '\\' && i + 1 < specifier.size()) {
        // The escaped character is taken here, so "\%" prints a percent sign without scaling the
        // value.
        literal = std::string(1, specifier[++i]);
      } else {
        // The sign both scales the value and stays in the text: 0.25 with "0%" prints 25%.
        if (c == '%') percent = true;
        literal = std::string(1, c);
      }
      (seenPlaceholder ? suffix : prefix) += literal;
    }
  }
  Number value = n;
  if (percent) {
    if (value.isInteger) {
      value.isInteger = false;
      value.real = (n.negative ? -1.0 : 1.0) * static_cast<double>(n.magnitude);
    }
    value.real *= 100.0;
  }
  Decimal d = DecimalOf(value);
  RoundAt(d, maxDec);
  // A negative number that rounds to zero prints without its sign.
  std::string body = Layout(d, minInt, minDec, maxDec, groups);
  // A pattern without a mandatory digit, such as "#", lays out zero as nothing.
  if (body.empty()) body = "0";
  if (body == "-") body = "0";
  if (d.negative && !d.digits.empty() && !prefix.empty()) {
    // Moves the minus in front of the prefix: -5 with "$0.00" prints -$5.00, not $-5.00.
    body.erase(0, 1);
    return "-" + prefix + body + suffix;
  }
  return prefix + body + suffix;
}

}  // namespace

namespace {
template <class Real>
std::string Shortest(Real value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == Real(0)) return std::signbit(value) ? "-0" : "0";
  char buf[64];
  // Without a precision argument to_chars gives the fewest digits that read back to the same value
  // of this type, which is why float and double have separate instantiations.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  const size_t e = sci.find('e');
  const int exp10 = std::atoi(sci.c_str() + e + 1);
  // Exponents from -5 to 14 print in plain notation: 0.00001 stays as it is, while 0.000001
  // becomes 1E-06 and 1e15 becomes 1E+15.
  if (exp10 >= -5 && exp10 < 15) {
    res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
  }
  char expText[16];
  std::snprintf(expText, sizeof expText, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
  return sci.substr(0, e) + expText;
}
}  // namespace

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }

std::string FormatValue(const FormatArg& arg, std::string_view specifier) {
  const auto& v = arg.value();
  // Strings and booleans ignore the specifier.
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
  Number n;
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    n.isInteger = true;
    n.negative = *i < 0;
    // Negating the smallest int64 directly would overflow, so 1 is added before and after: -5
    // becomes -(-4) + 1 = 5.
    n.magnitude = n.negative ? static_cast<std::uint64_t>(-(*i + 1)) + 1 : static_cast<std::uint64_t>(*i);
  } else if (const auto* u = std::get_if<std::uint64_t>(&v)) {
    n.isInteger = true;
    n.magnitude = *u;
  } else if (const auto* f = std::get_if<float>(&v)) {
    n.isFloat = true;
    n.real = static_cast<double>(*f);
  } else if (const auto* dd = std::get_if<double>(&v)) {
    n.real = *dd;
  }
  if (specifier.empty()) return FormatStandard(n, "G");
  if (IsStandardFormatSpecifier(specifier)) return FormatStandard(n, specifier);
  return FormatCustom(n, specifier);
}

std::string FormatArgs(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  const auto* argv = args.begin();
  const size_t argc = args.size();
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      const size_t close = format.find('}', i);
      // An opening brace that is never closed is copied with everything after it.
      if (close == std::string_view::npos) {
        out.append(format.substr(i));
        break;
      }
      const std::string_view inside = format.substr(i + 1, close - i - 1);
      size_t pos = 0;
      size_t index = 0;
      // A placeholder must start with a digit, so "{name}" is not ok and stays in the text.
      bool ok = pos < inside.size() && inside[pos] >= '0' && inside[pos] <= '9';
      while (pos < inside.size() && inside[pos] >= '0' && inside[pos] <= '9') {
        index = index * 10 + static_cast<size_t>(inside[pos] - '0');
        ++pos;
      }
      int width = 0;
      if (ok && pos < inside.size() && inside[pos] == ',') {
        ++pos;
        const bool left = pos < inside.size() && inside[pos] == '-';
        if (left) ++pos;
        int w = 0;
        while (pos < inside.size() && inside[pos] >= '0' && inside[pos] <= '9') w = w * 10 + (inside[pos++] - '0');
        // The sign of the width carries the alignment: "ab" in {0,5} is padded on the left and in
        // {0,-5} on the right.
        width = left ? -w : w;
      }
      std::string_view specifier;
      if (ok && pos < inside.size()) {
        // Everything after the colon is the specifier; any other leftover character makes the
        // placeholder invalid.
        if (inside[pos] == ':') {
          specifier = inside.substr(pos + 1);
        } else {
          ok = false;
        }
      }
      if (!ok || index >= argc) {
        out.append(format.substr(i, close - i + 1));  // keep what cannot be filled
      } else {
        std::string text = FormatValue(argv[index], specifier);
        const size_t w = static_cast<size_t>(std::abs(width));
        // The width is a minimum counted in bytes, and longer text is not cut.
        if (text.size() < w) {
          const std::string pad(w - text.size(), ' ');
          text = width > 0 ? pad + text : text + pad;
        }
        out += text;
      }
      i = close + 1;
    } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      i += 2;
    } else {
      // A single closing brace also ends up here and is copied unchanged.
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace engine
