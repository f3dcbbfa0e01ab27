#pragma once
// Programming errors the engine cannot carry on from (dereferencing an empty Ref, asking for the
// current runtime when there is none). The message goes to stderr and the process aborts, in
// every build: never silent undefined behaviour, and a death test can read what went wrong.
#include <string_view>
#include <typeinfo>

namespace engine {

[[noreturn]] void FatalError(std::string_view message);

namespace detail {
// "dereferenced an empty Ref<engine::Rigidbody> ...", naming the referenced type.
[[noreturn]] void FailEmptyRef(const std::type_info& type);
}  // namespace detail

}  // namespace engine
