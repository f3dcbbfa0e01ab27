#pragma once
// Failures of the input module that the caller must handle: bad asset text and lookups of
// maps or actions that do not exist.
#include <stdexcept>
#include <string>

namespace engine::input {

class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The asset text is not valid JSON or names something the input module does not know.
class InputAssetError : public InputError {
 public:
  using InputError::InputError;
};

// A map or action looked up by name (with the fail-if-missing flag) is not in the asset.
class InputNotFoundError : public InputError {
 public:
  using InputError::InputError;
};

}  // namespace engine::input
