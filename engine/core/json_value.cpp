/*
 * Wraps a JSON value behind a pointer with value semantics: copies are deep, and an empty pointer
 * stands for null.
 */
#include "engine/core/json_value.h"

#include <nlohmann/json.hpp>

namespace engine {

JsonValue::JsonValue() = default;
JsonValue::JsonValue(const nlohmann::json& value) : value_(std::make_unique<nlohmann::json>(value)) {}
JsonValue::JsonValue(nlohmann::json&& value) : value_(std::make_unique<nlohmann::json>(std::move(value))) {}
JsonValue::JsonValue(const JsonValue& other)
    : value_(other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr) {}
JsonValue& JsonValue::operator=(const JsonValue& other) {
  if (this != &other) value_ = other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr;
  return *this;
}
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// Reading an empty value allocates nothing: it yields one shared null that outlives the call.
const nlohmann::json& JsonValue::get() const {
  static const nlohmann::json kNull;
  return value_ ? *value_ : kNull;
}

// Creates the null value on first mutable access, because the caller needs something of its own to
// write into.
nlohmann::json& JsonValue::get() {
  if (!value_) value_ = std::make_unique<nlohmann::json>();
  return *value_;
}

bool JsonValue::is_null() const { return !value_ || value_->is_null(); }

}  // namespace engine
