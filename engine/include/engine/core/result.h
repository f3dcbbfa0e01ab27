#pragma once
// Outcome of an engine operation: success (with a value) or a failure with a message text.
// Modules never let an exception out of their public interface; every fault they can see comes
// back as one of these.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/fatal.h"

namespace engine {

class [[nodiscard]] Status {
 public:
  static Status Ok() { return Status(); }
  static Status Fail(std::string message) { return Status(std::move(message)); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // Empty on success.
  const std::string& message() const { return message_; }

 private:
  Status() = default;
  explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

  bool failed_ = false;
  std::string message_;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor): success reads naturally
  static Result Fail(std::string message) { return Result(FailTag{}, std::move(message)); }
  // A failed status carried over from a step that produced no value.
  static Result From(const Status& failed) { return Fail(failed.message()); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Only on success: asking a failure for its value aborts with the failure's message.
  const T& value() const& { return *Checked(); }
  T& value() & { return *Checked(); }
  // By value, so `for (auto& k : package.ListKeys().value())` holds no reference into a temporary.
  T value() && { return std::move(*Checked()); }
  // The stored value, or `fallback` on failure.
  T value_or(T fallback) const& { return ok() ? *value_ : std::move(fallback); }
  // Empty on success.
  const std::string& message() const { return message_; }
  Status status() const { return ok() ? Status::Ok() : Status::Fail(message_); }

 private:
  struct FailTag {};
  Result(FailTag, std::string message) : message_(std::move(message)) {}
  std::optional<T>& Checked() {
    if (!value_) [[unlikely]] FatalError("Result::value() of a failure: " + message_);
    return value_;
  }
  const std::optional<T>& Checked() const {
    if (!value_) [[unlikely]] FatalError("Result::value() of a failure: " + message_);
    return value_;
  }

  std::optional<T> value_;
  std::string message_;
};

}  // namespace engine
