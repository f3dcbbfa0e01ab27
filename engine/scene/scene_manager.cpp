/*
 * Carries scene loads from request to activation. An immediate load is built to the end inside
 * LoadScene, while an asynchronous one waits in a queue whose front gets a bounded share of
 * building at the end of each frame. Both create a scene that does not count as loaded yet, step a
 * SceneBuild over it, then go through Activate or Fail. Loads refer to their entry in the build
 * settings by index, so the index is validated before a load is made.
 */
#include "engine/scene/scene_manager.h"

#include <climits>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "scene_build.h"

namespace engine {

// scene and build stay null while the load waits its turn in the queue; Advance fills both when it
// reaches the front.
struct SceneService::PendingLoad {
  std::shared_ptr<AsyncOperation> operation;  // null for an immediate load
  int buildIndex = -1;
  LoadSceneMode mode = LoadSceneMode::Single;
  Scene* scene = nullptr;
  std::unique_ptr<SceneBuild> build;
};

SceneService::SceneService(Runtime& runtime)
    : runtime_(runtime), library_(runtime.Service<ContentLibrary>()) {
  // The callback captures this, so the destructor has to remove it.
  phaseCallback_ = runtime_.AddPhaseCallback(FramePhase::EndOfFrame, [this] { Advance(); });
}

SceneService::~SceneService() { runtime_.RemovePhaseCallback(phaseCallback_); }

Status SceneService::UseContent(const std::filesystem::path& folder) {
  const auto fault = [](const std::string& message) {
    return Status::Fail(ContentError{kBuildSettingsFile, {}, {}, {}, message}.ToString());
  };
  // The root and settings_ change only after reading and layer naming have both succeeded, so a
  // failure leaves the previous ones in use.
  Result<BuildSettings> settings = ReadBuildSettings(folder);
  if (!settings) return fault(settings.message());
  if (Status named = ApplyLayerNames(settings.value(), runtime_.layers()); !named) return fault(named.message());
  library_.SetRoot(folder);
  settings_ = std::move(settings).value();
  return Status::Ok();
}

void SceneService::UseBuildSettings(BuildSettings settings) { settings_ = std::move(settings); }

// The pointer leads into settings_ and holds only until the settings are replaced. Null stands for
// an index outside the build.
const BuildScene* SceneService::GetBuildScene(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return nullptr;
  return &settings_.scenes[static_cast<size_t>(buildIndex)];
}

// With no active scene the caller gets noScene_, so there is always something to refer to.
Scene& SceneService::GetActiveScene() {
  Scene* active = runtime_.world().activeScene();
  return active != nullptr ? *active : noScene_;
}

bool SceneService::Validate(int buildIndex) const {
  if (GetBuildScene(buildIndex) != nullptr) return true;
  LogError(Format("Cannot load scene {0}: the build has {1} scene(s)", buildIndex, sceneCountInBuildSettings()));
  return false;
}

// Does no range check: callers pass an index that Validate has accepted.
Scene& SceneService::CreatePendingScene(int buildIndex) {
  const BuildScene& entry = settings_.scenes[static_cast<size_t>(buildIndex)];
  return runtime_.world().CreateScene(entry.name, entry.path, buildIndex);  // not loaded until activated
}

// Only queues the request. A bad index gives null rather than an operation that fails later.
std::shared_ptr<AsyncOperation> SceneService::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!Validate(buildIndex)) return nullptr;
  auto load = std::make_unique<PendingLoad>();
  load->operation = std::make_shared<AsyncOperation>();
  load->operation->buildIndex_ = buildIndex;
  load->buildIndex = buildIndex;
  load->mode = mode;
  auto operation = load->operation;
  queue_.push_back(std::move(load));
  return operation;
}

bool SceneService::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (!Validate(buildIndex)) return false;
  // This load never enters queue_, so it finishes before return even when asynchronous loads are
  // waiting.
  PendingLoad load;
  load.buildIndex = buildIndex;
  load.mode = mode;
  load.scene = &CreatePendingScene(buildIndex);
  load.build = std::make_unique<SceneBuild>(runtime_, library_, *load.scene, settings_.scenes[static_cast<size_t>(buildIndex)]);
  while (load.build->Step(INT_MAX) == SceneBuild::State::Working) {
  }
  if (load.build->state() == SceneBuild::State::Failed) {
    Fail(load);
    return false;
  }
  Activate(load);
  return true;
}

// End of every frame: the front load does its share of work, then activates when it may.
void SceneService::Advance() {
  if (queue_.empty()) return;
  PendingLoad& load = *queue_.front();
  if (!load.build) {
    load.scene = &CreatePendingScene(load.buildIndex);
    load.build = std::make_unique<SceneBuild>(runtime_, library_, *load.scene,
                                              settings_.scenes[static_cast<size_t>(load.buildIndex)]);
  }
  // A built scene still waiting for permission is not stepped again. It stays at the front and
  // holds back the loads behind it.
  if (load.build->state() == SceneBuild::State::Working) load.build->Step(workPerFrame_);
  if (load.build->state() == SceneBuild::State::Failed) {
    const std::unique_ptr<PendingLoad> failed = std::move(queue_.front());
    queue_.pop_front();
    Fail(*failed);
    return;
  }
  // The work's share of 0.9; the last tenth is activation.
  load.operation->progress_ = 0.9f * load.build->fraction();
  // Half the work done shows as 0.45. A built scene that may not activate rests at 0.9 and is
  // looked at again next frame.
  if (load.build->state() == SceneBuild::State::Built && load.operation->allowActivation_) {
    const std::unique_ptr<PendingLoad> ready = std::move(queue_.front());
    queue_.pop_front();  // before any hook runs: a hook may ask for another load
    Activate(*ready);
  }
}

void SceneService::Fail(PendingLoad& load) {
  const std::string error = load.build->error().ToString();
  const BuildScene& entry = settings_.scenes[static_cast<size_t>(load.buildIndex)];
  LogError(Format("Scene {0} ('{1}') not loaded: {2}", load.buildIndex, entry.name, error));
  // The built objects go before the scene that holds them. The error text was copied out above,
  // before the build is abandoned.
  load.build->Abandon();
  runtime_.world().UnloadScene(*load.scene);
  if (load.operation) {
    load.operation->error_ = error;
    // A failed operation also counts as done, so code waiting on it does not wait forever; error_
    // tells the outcomes apart.
    load.operation->done_ = true;
  }
}

void SceneService::Activate(PendingLoad& load) {
  World& world = runtime_.world();
  Scene& scene = *load.scene;
  if (load.mode == LoadSceneMode::Single) {
    for (Scene* old : world.scenes()) {
      // The isLoaded test spares scenes that other queued loads are still building.
      if (old != &scene && !old->isPersistent() && old->isLoaded()) world.UnloadScene(*old);
    }
  }
  // The scene is marked loaded, and made active where the mode asks for it, before its objects are
  // finished, so code that runs from there on finds it in place. An additive load takes over as
  // active only when there is no active scene.
  world.SetSceneLoaded(scene, true);
  if (load.mode == LoadSceneMode::Single || world.activeScene() == nullptr) world.SetActiveScene(scene);
  world.FinishConstruction(load.build->objects());
  const BuildScene& entry = settings_.scenes[static_cast<size_t>(load.buildIndex)];
  // The entry's own build function runs after the file's objects are finished and before
  // sceneLoaded listeners hear of the scene.
  if (entry.build) entry.build(scene);
  sceneLoaded.Invoke(scene, load.mode);
  if (load.operation) {
    load.operation->progress_ = 1.0f;
    load.operation->done_ = true;
  }
}

// Loads that have not reached the front have no build yet and add nothing.
std::vector<GameObject*> SceneService::ObjectsBeingLoaded() const {
  std::vector<GameObject*> out;
  for (const auto& load : queue_) {
    if (!load->build) continue;
    for (GameObject* go : load->build->objects()) out.push_back(go);
  }
  return out;
}

namespace SceneManager {
namespace {
SceneService& Service() { return Runtime::Get().Service<SceneService>(); }
}  // namespace

int sceneCountInBuildSettings() { return Service().sceneCountInBuildSettings(); }
Scene& GetActiveScene() { return Service().GetActiveScene(); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Service().LoadSceneAsync(buildIndex, mode);
}
bool LoadScene(int buildIndex, LoadSceneMode mode) { return Service().LoadScene(buildIndex, mode); }
Event<Scene&, LoadSceneMode>& sceneLoaded() { return Service().sceneLoaded; }
// An index outside the build gives an empty string, without the error that loading it would log.
std::string GetScenePathByBuildIndex(int buildIndex) {
  const BuildScene* scene = Service().GetBuildScene(buildIndex);
  return scene != nullptr ? scene->path : std::string();
}
std::string GetSceneNameByBuildIndex(int buildIndex) {
  const BuildScene* scene = Service().GetBuildScene(buildIndex);
  return scene != nullptr ? scene->name : std::string();
}
}  // namespace SceneManager

}  // namespace engine
