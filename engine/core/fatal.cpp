/*
 * Ends the process with a message on stderr, for errors that cannot be continued from.
 */
#include "engine/core/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/type_info.h"

namespace engine {

void FatalError(std::string_view message) {
  // The length is passed explicitly because a string_view need not end in a null character.
  std::fprintf(stderr, "engine: fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  std::abort();
}

namespace detail {

void FailEmptyRef(const std::type_info& type) {
  FatalError("dereferenced an empty Ref<" + QualifiedTypeName(type) +
             "> (never set, or its object was destroyed); test it or use get() first");
}

}  // namespace detail
}  // namespace engine
