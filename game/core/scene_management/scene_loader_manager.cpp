#include "core/scene_management/scene_loader_manager.h"

#include <memory>
#include <utility>

#include "core/manager/modular_game_manager.h"
#include "core/utils/tween_control.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_manager.h"

namespace GameManager {

namespace {

// The engine reports at most this while activation is held back.
constexpr float kHeldBackProgress = 0.9f;
// Phase one ends when the display reaches this and the load is held back.
constexpr float kDisplayReady = 0.99f;
// Progress per second of unscaled frame time, before and after the load is ready.
constexpr float kPhaseOneRate = 2.0f;
constexpr float kPhaseTwoRate = 3.0f;
// Real seconds the loading screen stays after the new scene is active.
constexpr float kHoldAfterLoad = 0.25f;

// Subscribes a handler to the scene-loaded notification that removes itself before it runs.
engine::ListenerToken SubscribeOneShot(std::function<void()> handler) {
  auto& sceneLoaded = engine::SceneManager::sceneLoaded();
  auto token = std::make_shared<engine::ListenerToken>();
  *token = sceneLoaded.AddListener([token, handler = std::move(handler)](engine::Scene&, engine::LoadSceneMode) {
    engine::SceneManager::sceneLoaded().RemoveListener(*token);
    handler();
  });
  return *token;
}

}  // namespace

ILoadingScreen* SceneLoaderManager::MainLoadingUIScreen() const {
  return dynamic_cast<ILoadingScreen*>(mainLoadingUIScreen.get());
}

bool SceneLoaderManager::Refuses(int sceneId) const {
  if (isLoadingScene) {
    engine::LogError("Há uma scene carregando no momento");
    return true;
  }
  if (sceneId < 0 || sceneId >= engine::SceneManager::sceneCountInBuildSettings()) {
    engine::LogError(engine::Format("Scene ID {0} inválido!", sceneId));
    return true;
  }
  return false;
}

void SceneLoaderManager::LoadScene(int sceneId, std::function<void()> onLoaded, engine::Object* bg,
                                   float minLoadingTime) {
  if (Refuses(sceneId)) return;
  // The routine lives on the persistent manager; without one nothing could drive the load, so
  // nothing starts and the loader stays free.
  ModularGameManager* manager = ModularGameManager::instance.get();
  if (manager == nullptr || !manager->gameObject().activeInHierarchy()) {
    engine::LogError(engine::Format(
        "[SceneLoaderManager] ModularGameManager.instance ausente: a scene {0} não foi carregada.", sceneId));
    return;
  }
  // Level movers, audio fades and pending delayed calls (a delayed pause) stop where they are.
  KillAllTweens();
  isLoadingScene = true;
  if (ILoadingScreen* screen = MainLoadingUIScreen()) {
    screen->Show();
    screen->SetBg(bg);
  }
  manager->StartRoutine(LoadRoutine(this, sceneId, std::move(onLoaded), minLoadingTime));
}

engine::Routine SceneLoaderManager::LoadRoutine(SceneLoaderManager* self, int sceneId, std::function<void()> onLoaded,
                                                float minLoadingTime) {
  engine::Time::SetTimeScale(0.0f);
  const double startTime = engine::Time::realtimeAsDouble();
  std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(sceneId);
  if (!operation) {  // the engine has logged why
    self->Finish();
    co_return;
  }
  operation->set_allowSceneActivation(false);
  float progress = 0.0f;

  const auto show = [self](float value) {
    if (ILoadingScreen* screen = self->MainLoadingUIScreen()) screen->UpdateLoadingProgress(value);
  };
  // A load whose content is bad ends done without reaching 0.9; the old scenes stay, so the game
  // must not stay frozen behind the loading screen.
  const auto failed = [&operation] { return operation->isDone() && !operation->error().empty(); };

  while (operation->progress() < kHeldBackProgress || progress < kDisplayReady) {
    if (failed()) {
      self->Finish();
      co_return;
    }
    const float timeRatio = minLoadingTime > 0.0f
                                ? static_cast<float>(engine::Time::realtimeAsDouble() - startTime) / minLoadingTime
                                : 1.0f;
    const float loadRatio = operation->progress() / kHeldBackProgress;
    const float target = engine::Mathf::Min(loadRatio, timeRatio);
    progress = engine::Mathf::MoveTowards(progress, target, kPhaseOneRate * engine::Time::unscaledDeltaTime());
    show(progress);
    if (loadRatio >= 1.0f && timeRatio >= 1.0f) break;
    co_await engine::NextFrame{};
  }

  while (progress < 1.0f) {
    progress = engine::Mathf::MoveTowards(progress, 1.0f, kPhaseTwoRate * engine::Time::unscaledDeltaTime());
    show(progress);
    co_await engine::NextFrame{};
  }

  SubscribeOneShot([onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded();
  });
  operation->set_allowSceneActivation(true);

  while (!operation->isDone()) co_await engine::NextFrame{};
  co_await engine::WaitRealSeconds{kHoldAfterLoad};
  self->Finish();
}

void SceneLoaderManager::Finish() {
  if (ILoadingScreen* screen = MainLoadingUIScreen()) screen->Hide();
  engine::Time::SetTimeScale(1.0f);
  isLoadingScene = false;
}

void SceneLoaderManager::LoadSceneSync(int sceneId, std::function<void()> onLoaded) {
  if (Refuses(sceneId)) return;
  KillAllTweens();
  isLoadingScene = true;
  const engine::ListenerToken handler = SubscribeOneShot([this, onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded();
    isLoadingScene = false;
  });
  // A scene whose content is bad is not loaded (the engine logs why); the handler would then
  // fire on some later load, so it goes and the loader is free again.
  if (!engine::SceneManager::LoadScene(sceneId)) {
    engine::SceneManager::sceneLoaded().RemoveListener(handler);
    isLoadingScene = false;
  }
}

void SceneLoaderManager::Reflect(engine::TypeBuilder<SceneLoaderManager>& t) {
  t.Field("mainLoadingUIScreen", &SceneLoaderManager::mainLoadingUIScreen);
}

}  // namespace GameManager
