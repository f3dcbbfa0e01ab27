#pragma once
// The one component of a kind in the running game, for tests that reach into a session.
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/type_info.h"

namespace apps_test {

template <class T>
T& FindInGame() {
  T* found = engine::FindObjectOfType<T>();
  if (found == nullptr) ADD_FAILURE() << "no " << engine::TypeOf<T>().name << " in the game";
  return *found;
}

}  // namespace apps_test
