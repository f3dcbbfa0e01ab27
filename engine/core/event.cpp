#include "engine/core/event.h"

namespace engine::detail {

std::uint64_t NextListenerId() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace engine::detail
