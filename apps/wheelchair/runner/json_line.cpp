/*
 * Builds the members of one JSON object as text: each Add writes the key, with a comma before all
 * but the first, then the value, and returns the object so that calls can be chained. Duplicate
 * keys are not checked.
 */
#include "runner/json_line.h"

#include <cmath>
#include <cstdio>

#include "engine/core/format.h"

namespace wheelchair {

namespace {

// JSON has no NaN or infinity: such a value is written as null.
template <class F>
std::string NumberText(F value) {
  if (!std::isfinite(value)) return "null";
  return engine::ShortestText(value);
}

}  // namespace

std::string JsonLine::Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void JsonLine::Key(std::string_view key) {
  if (!body_.empty()) body_ += ',';
  body_ += Quote(key);
  body_ += ':';
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view text) {
  Key(key);
  body_ += Quote(text);
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, int value) {
  Key(key);
  body_ += std::to_string(value);
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, std::int64_t value) {
  Key(key);
  body_ += std::to_string(value);
  return *this;
}

// Kept apart from the double overload so that the float is not widened first: 0.1f as a double is
// 0.10000000149011612.
JsonLine& JsonLine::Add(std::string_view key, float value) {
  Key(key);
  body_ += NumberText(value);
  return *this;
}

JsonLine& JsonLine::Add(std::string_view key, double value) {
  Key(key);
  body_ += NumberText(value);
  return *this;
}

// The text goes in as it is, so the caller must pass one complete JSON value; an empty text would
// leave the key without one.
JsonLine& JsonLine::AddRaw(std::string_view key, std::string_view json) {
  Key(key);
  body_ += json;
  return *this;
}

}  // namespace wheelchair
