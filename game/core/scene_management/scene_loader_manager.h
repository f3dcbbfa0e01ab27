#pragma once
// SceneLoaderManager: loads one scene at a time by build index behind the loading screen, with
// game time frozen for the whole load and a completion callback. It runs its frames as a routine
// on the persistent game manager, which survives the scene switch.
//
// The displayed progress moves by at most 2 x the unscaled frame time per frame toward the
// smaller of (load progress / 0.9) and the elapsed share of the minimum loading time, then by
// at most 3 x the unscaled frame time per frame to 1; only then is the new scene activated. The
// callback runs inside the scene-loaded notification, with the time scale still 0, the loading
// screen still up and the loader still busy: the loader frees itself 0.25 s of real time later.
#include <functional>
#include <memory>
#include <type_traits>

#include "core/scene_management/i_loading_screen.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class AsyncOperation;
}

namespace GameManager {

class SceneLoaderManager {
 public:
  SceneLoaderManager() = default;
  SceneLoaderManager(const SceneLoaderManager&) = delete;
  SceneLoaderManager& operator=(const SceneLoaderManager&) = delete;

  // Refused while a load runs ("Há uma scene carregando no momento") and for an index outside
  // the build ("Scene ID {0} inválido!"); a refused request changes nothing. `bg` is the loading
  // background (null: the screen's default); `minLoadingTime` in seconds of real time.
  void LoadScene(int sceneId, std::function<void()> onLoaded = {}, engine::Object* bg = nullptr,
                 float minLoadingTime = 0.0f);
  // Loads at once, without the loading screen and without touching the time scale.
  void LoadSceneSync(int sceneId, std::function<void()> onLoaded = {});

  bool IsLoadingScene() const { return isLoadingScene; }

  // The loading screen registers itself here: a component implementing ILoadingScreen.
  template <class T>
  requires(std::is_base_of_v<engine::Behaviour, T>&& std::is_base_of_v<ILoadingScreen, T>) void Initialize(
      T& loadingScreen) {
    mainLoadingUIScreen = &loadingScreen;
  }
  // The registered loading screen, or null (none, destroyed, or not a loading screen).
  ILoadingScreen* MainLoadingUIScreen() const;

  static void Reflect(engine::TypeBuilder<SceneLoaderManager>& t);

 private:
  static engine::Routine LoadRoutine(SceneLoaderManager* self, int sceneId, std::function<void()> onLoaded,
                                     float minLoadingTime);
  bool Refuses(int sceneId) const;
  void Finish();

  bool isLoadingScene = false;
  engine::Ref<engine::Behaviour> mainLoadingUIScreen;
};

}  // namespace GameManager
