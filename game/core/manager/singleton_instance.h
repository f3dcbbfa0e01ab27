#pragma once
// The claim of the game's one-per-run components (the game manager, the screen manager, the
// achievements manager, the corrupted-save notice, and the legacy managers with texts of their
// own): the first becomes the static instance; a later copy warns and destroys its own object.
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

// True when `candidate` became `instance` (its object kept across scene loads when asked); a
// later copy logs `duplicateWarning`.
template <class T>
  requires std::is_base_of_v<engine::Component, T>
bool ClaimInstance(engine::Ref<T>& instance, T& candidate, InstanceLifetime lifetime,
                   const char* duplicateWarning = kDuplicateInstanceWarning) {
  if (instance) {
    engine::LogWarning(duplicateWarning, &candidate);
    engine::Destroy(&candidate.gameObject());
    return false;
  }
  if (lifetime == InstanceLifetime::AcrossSceneLoads) engine::DontDestroyOnLoad(candidate.gameObject());
  instance = &candidate;
  return true;
}

}  // namespace GameManager
