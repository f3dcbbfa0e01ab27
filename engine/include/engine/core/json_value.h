#pragma once
// A JSON value held by value in a type whose header must not include the JSON library (an
// authored listener's argument, a stored save value). Copies are deep; the value starts as null.
// Reading or writing it needs nlohmann/json.hpp, so only .cpp files do.
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonValue {
 public:
  JsonValue();
  JsonValue(const nlohmann::json& value);  // NOLINT(google-explicit-constructor): holds it as it is
  JsonValue(nlohmann::json&& value);       // NOLINT(google-explicit-constructor)
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue();

  // Null until something is stored.
  const nlohmann::json& get() const;
  nlohmann::json& get();
  bool is_null() const;

 private:
  std::unique_ptr<nlohmann::json> value_;  // empty: null
};

}  // namespace engine
