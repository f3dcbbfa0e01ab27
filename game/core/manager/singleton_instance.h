#pragma once
// The claim of the game's one-per-run components (the game manager, the screen manager, the
// achievements manager, the corrupted-save notice): the first becomes the static instance; a
// later copy warns with the text they share and destroys its own object.
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/ref.h"

namespace GameManager {

inline constexpr const char* kDuplicateInstanceWarning =
    "<color=red>Mais de uma instancia do GameManager. Destruindo essa</color>";

enum class InstanceLifetime { Scene, AcrossSceneLoads };

// True when `candidate` became `instance` (its object kept across scene loads when asked).
template <class T>
  requires std::is_base_of_v<engine::Component, T>
bool ClaimInstance(engine::Ref<T>& instance, T& candidate, InstanceLifetime lifetime) {
  if (instance) {
    engine::LogWarning(kDuplicateInstanceWarning, &candidate);
    engine::Destroy(&candidate.gameObject());
    return false;
  }
  if (lifetime == InstanceLifetime::AcrossSceneLoads) engine::DontDestroyOnLoad(candidate.gameObject());
  instance = &candidate;
  return true;
}

}  // namespace GameManager
