#pragma once
// One JSON object on one line, its members in the order added. Floats are written as their
// shortest round-trip text ("20.45", not 20.450000762939453), so two runs that computed the same
// single-precision value print the same digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace wheelchair {

class JsonLine {
 public:
  JsonLine& Add(std::string_view key, std::string_view text);
  JsonLine& Add(std::string_view key, const char* text) { return Add(key, std::string_view(text)); }
  JsonLine& Add(std::string_view key, bool value);
  JsonLine& Add(std::string_view key, int value);
  JsonLine& Add(std::string_view key, std::int64_t value);
  JsonLine& Add(std::string_view key, float value);
  JsonLine& Add(std::string_view key, double value);
  // A value that is already JSON text (an array or object built elsewhere).
  JsonLine& AddRaw(std::string_view key, std::string_view json);

  // "{...}" without a line break.
  std::string str() const { return body_.empty() ? "{}" : "{" + body_ + "}"; }

  static std::string Quote(std::string_view text);

 private:
  void Key(std::string_view key);
  std::string body_;
};

}  // namespace wheelchair
