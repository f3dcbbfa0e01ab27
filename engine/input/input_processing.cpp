/*
 * Parses the short texts that describe processors and composites, and applies processors to input
 * values. ParseProcessors and ParseComposite both start with ParseNamedParameterList, which splits
 * a text at semicolons into names with float parameters. They then match the names and copy the
 * parameters into fields through TakeParameters. A parse that fails returns false and puts the
 * reason in error, and unknown names or parameters count as failures.
 */
#include "engine/input/input_processing.h"

#include <charconv>
#include <cmath>

#include "engine/input/control_layout.h"

namespace engine::input {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The text must be one finite number from start to end, so "1.5x", "inf" and "nan" fail.
bool ParseNumber(std::string_view text, float& out) {
  if (EqualsIgnoreCase(text, "true")) { out = 1.0f; return true; }
  if (EqualsIgnoreCase(text, "false")) { out = 0.0f; return true; }
  // from_chars accepts a leading minus but no plus, so the plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

// Reads one item, either a bare name or a name with key=value pairs in parentheses.
bool ParseOne(std::string_view text, NamedParameters& out, std::string& error) {
  text = Trim(text);
  const auto open = text.find('(');
  if (open == std::string_view::npos) {
    out.name = std::string(text);
  } else {
    if (text.back() != ')') {
      error = "missing ')' in \"" + std::string(text) + "\"";
      return false;
    }
    out.name = std::string(Trim(text.substr(0, open)));
    // Cuts off the name and both parentheses: in "Clamp(min=0)" open is 5 and the size 12, which
    // leaves the 5 characters "min=0".
    std::string_view params = text.substr(open + 1, text.size() - open - 2);
    // A trailing comma leaves nothing to read and ends the loop, so "a=1," passes, while
    // "a=1,,b=2" has an empty item and fails.
    while (!Trim(params).empty()) {
      const auto comma = params.find(',');
      const std::string_view item = Trim(params.substr(0, comma));
      const auto eq = item.find('=');
      float value = 0.0f;
      if (eq == std::string_view::npos || !ParseNumber(Trim(item.substr(eq + 1)), value)) {
        error = "bad parameter \"" + std::string(item) + "\" in \"" + std::string(text) + "\"";
        return false;
      }
      out.parameters.emplace_back(std::string(Trim(item.substr(0, eq))), value);
      if (comma == std::string_view::npos) break;
      params.remove_prefix(comma + 1);
    }
  }
  if (out.name.empty()) {
    error = "empty name in \"" + std::string(text) + "\"";
    return false;
  }
  return true;
}

// Reads the named parameters into their fields; an unknown parameter is an error.
bool TakeParameters(const NamedParameters& item, std::initializer_list<std::pair<const char*, float*>> fields,
                    std::string& error) {
  // Fields that are not named keep the values the caller gave them, and a key given twice takes
  // the later value.
  for (const auto& [key, value] : item.parameters) {
    bool found = false;
    for (const auto& [name, field] : fields) {
      if (EqualsIgnoreCase(key, name)) {
        *field = value;
        found = true;
      }
    }
    if (!found) {
      error = "unknown parameter \"" + key + "\" of " + item.name;
      return false;
    }
  }
  return true;
}

}  // namespace

// Blank items are skipped, so a trailing semicolon does no harm and an empty text gives an empty
// list and true. On failure, out holds the items before the bad one.
bool ParseNamedParameterList(std::string_view text, std::vector<NamedParameters>& out, std::string& error) {
  out.clear();
  while (!Trim(text).empty()) {
    const auto semi = text.find(';');
    // Without a semicolon semi is npos, and substr takes the rest of the text.
    const std::string_view item = text.substr(0, semi);
    if (!Trim(item).empty()) {
      NamedParameters parsed;
      if (!ParseOne(item, parsed, error)) return false;
      out.push_back(std::move(parsed));
    }
    if (semi == std::string_view::npos) break;
    text.remove_prefix(semi + 1);
  }
  return true;
}

bool ParseProcessors(std::string_view text, std::vector<InputProcessor>& out, std::string& error) {
  std::vector<NamedParameters> items;
  if (!ParseNamedParameterList(text, items, error)) return false;
  // Cleared after the split, so a malformed list leaves out untouched; a bad processor found later
  // leaves the ones before it.
  out.clear();
  for (const NamedParameters& item : items) {
    InputProcessor p;
    if (EqualsIgnoreCase(item.name, "Clamp")) {
      p.kind = InputProcessor::Kind::Clamp;
      // A bound that is left out is 0, so "Clamp(max=1)" limits to the range 0 to 1.
      p.min = 0.0f;
      p.max = 0.0f;
      if (!TakeParameters(item, {{"min", &p.min}, {"max", &p.max}}, error)) return false;
    } else if (EqualsIgnoreCase(item.name, "Normalize")) {
      p.kind = InputProcessor::Kind::Normalize;
      p.min = 0.0f;
      p.max = 0.0f;
      if (!TakeParameters(item, {{"min", &p.min}, {"max", &p.max}, {"zero", &p.zero}}, error)) return false;
      // Apply divides by max - min, so equal bounds are refused here, including the two defaults
      // of 0.
      if (p.max == p.min) {
        error = "Normalize needs max different from min";
        return false;
      }
    } else if (EqualsIgnoreCase(item.name, "NormalizeVector2")) {
      p.kind = InputProcessor::Kind::NormalizeVector2;
      if (!TakeParameters(item, {}, error)) return false;
    } else {
      error = "unknown processor \"" + item.name + "\"";
      return false;
    }
    out.push_back(p);
  }
  return true;
}

// Clamp and Normalize pass vectors through unchanged, and NormalizeVector2 does the same with
// single values.
InputValue InputProcessor::Apply(InputValue value) const {
  switch (kind) {
    case Kind::Clamp:
      if (value.isVector) return value;
      value.v.x = Mathf::Clamp(value.v.x, min, max);
      return value;
    case Kind::Normalize: {
      if (value.isVector) return value;
      // A zero above min selects the range -1 to 1, otherwise it is 0 to 1. With min 0, max 10 and
      // zero 5, an input of 7.5 gives 2 * 0.75 - 1 = 0.5. Inputs beyond max are not clamped: 20
      // gives 3.
      const float z = zero < min ? min : zero;
      const float x = value.v.x;
      // An input within rounding of min gives exactly -1 or 0, with no small remainder from the
      // division.
      if (Mathf::Approximately(x, min)) {
        value.v.x = min < z ? -1.0f : 0.0f;
        return value;
      }
      const float percentage = (x - min) / (max - min);
      value.v.x = min < z ? 2.0f * percentage - 1.0f : percentage;
      return value;
    }
    case Kind::NormalizeVector2:
      if (value.isVector) value.v = value.v.normalized();
      return value;
  }
  return value;
}

// The lists are static, so the returned reference outlives the composite.
const std::vector<std::string>& InputComposite::PartNames() const {
  static const std::vector<std::string> vector2D{"up", "down", "left", "right"};
  static const std::vector<std::string> axis1D{"negative", "positive"};
  return kind == Kind::Vector2D ? vector2D : axis1D;
}

bool ParseComposite(std::string_view text, InputComposite& out, std::string& error) {
  std::vector<NamedParameters> items;
  if (!ParseNamedParameterList(text, items, error)) return false;
  // An empty text yields no item and "A;B" yields two, and both are refused.
  if (items.size() != 1) {
    error = "a composite path names one composite, not \"" + std::string(text) + "\"";
    return false;
  }
  const NamedParameters& item = items.front();
  // Resets out so that nothing from an earlier parse remains where a parameter is left out.
  out = InputComposite{};
  if (EqualsIgnoreCase(item.name, "2DVector")) {
    out.kind = InputComposite::Kind::Vector2D;
    float mode = 0.0f;
    if (!TakeParameters(item, {{"mode", &mode}}, error)) return false;
    // Parameters arrive as floats, and without this check the cast would cut 1.5 down to 1
    // unnoticed.
    if (mode != 0.0f && mode != 1.0f && mode != 2.0f) {
      error = "2DVector mode must be 0, 1 or 2";
      return false;
    }
    out.mode = static_cast<InputComposite::Mode>(static_cast<int>(mode));
  } else if (EqualsIgnoreCase(item.name, "1DAxis")) {
    out.kind = InputComposite::Kind::Axis1D;
    float sideWins = 0.0f;
    // minValue and maxValue are written straight into out, so a failure can leave it partly
    // filled.
    if (!TakeParameters(item, {{"minValue", &out.minValue}, {"maxValue", &out.maxValue}, {"whichSideWins", &sideWins}},
                        error)) {
      return false;
    }
    if (sideWins != 0.0f && sideWins != 1.0f && sideWins != 2.0f) {
      error = "1DAxis whichSideWins must be 0, 1 or 2";
      return false;
    }
    out.whichSideWins = static_cast<InputComposite::SideWins>(static_cast<int>(sideWins));
  } else {
    error = "unknown composite \"" + item.name + "\"";
    return false;
  }
  return true;
}

}  // namespace engine::input
