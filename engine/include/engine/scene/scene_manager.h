#pragma once
// Scene management by build index.
//
//   auto& scenes = runtime.Service<engine::SceneService>();
//   scenes.UseContent(contentFolder);                  // build.json, layer names, content root
//   auto op = engine::SceneManager::LoadSceneAsync(2); // replaces the loaded scenes
//   op->set_allowSceneActivation(false);               // progress stops at 0.9
//   ...                                                // frames pass, the scene is built
//   op->set_allowSceneActivation(true);                // activates at the end of a frame
//
// An asynchronous load builds its objects over several frames (at the end of each frame, a
// bounded amount of work; see set_loadWorkPerFrame), without running any hook: they are not found
// and not updated, and their scene reads isLoaded() false. Activation, at the end of the frame in
// which the build is complete and activation is allowed: a Single load destroys the objects of the
// loaded scenes (OnDisable/OnDestroy; the persistent scene stays), the new scene becomes active and
// loaded, every Awake/OnEnable of its objects runs, then sceneLoaded is raised; Starts run at the
// beginning of the next frame, before its first Update. An Additive load keeps the loaded scenes
// and the active one. Loads run one at a time in request order.
// A load whose content is bad logs one error, leaves nothing behind, keeps the loaded scenes and
// ends done with error() set.
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/scene/build_settings.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_library.h"

namespace engine {

class SceneBuild;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  // 0 to 0.9 while the scene is being built (its share of the work done), 0.9 while activation is
  // held back, 1 once the scene is active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void set_allowSceneActivation(bool allow) { allowActivation_ = allow; }
  int buildIndex() const { return buildIndex_; }
  // Empty unless the load failed (then isDone is true and the loaded scenes are unchanged).
  const std::string& error() const { return error_; }

 private:
  friend class SceneService;
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowActivation_ = true;
  int buildIndex_ = -1;
  std::string error_;
};

class SceneService final : public RuntimeService {
 public:
  explicit SceneService(Runtime& runtime);
  ~SceneService() override;
  SceneService(const SceneService&) = delete;
  SceneService& operator=(const SceneService&) = delete;

  // Reads <folder>/build.json, names its layers and serves content from `folder`. A failure's
  // message starts with the file ("build.json: scenes[0]: ...").
  Status UseContent(const std::filesystem::path& folder);
  // A scene list made in code (tests); file scenes are read from content().root().
  void UseBuildSettings(BuildSettings settings);
  const BuildSettings& buildSettings() const { return settings_; }
  ContentLibrary& content() { return library_; }

  int sceneCountInBuildSettings() const { return static_cast<int>(settings_.scenes.size()); }
  // The build's entry, or null outside 0..count-1.
  const BuildScene* GetBuildScene(int buildIndex) const;
  // The active scene; an empty, invalid scene (build index -1) when there is none.
  Scene& GetActiveScene();

  // Null (with an error logged) for a build index outside the build.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads and activates at once, inside the call. False (with an error logged) when the index is
  // outside the build or the content is bad; the loaded scenes then stay.
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  // Raised once a loaded scene is active and awake, before its Starts. Subscribers run in order;
  // unsubscribing inside the call is safe.
  Event<Scene&, LoadSceneMode> sceneLoaded;

  // Work done per frame by an asynchronous load, in units: one to read the file, one per object
  // created, one to link the hierarchy, one per object whose fields are read. At least 1.
  int loadWorkPerFrame() const { return workPerFrame_; }
  void set_loadWorkPerFrame(int units) { workPerFrame_ = units < 1 ? 1 : units; }

  // Objects of scenes still being built (never found by the world's searches), creation order.
  std::vector<GameObject*> ObjectsBeingLoaded() const;
  // True while an asynchronous load is queued or running.
  bool isLoading() const { return !queue_.empty(); }

 private:
  struct PendingLoad;
  void Advance();
  bool Validate(int buildIndex) const;
  Scene& CreatePendingScene(int buildIndex);
  void Activate(PendingLoad& load);
  void Fail(PendingLoad& load);

  Runtime& runtime_;
  ContentLibrary& library_;
  BuildSettings settings_;
  std::deque<std::unique_ptr<PendingLoad>> queue_;
  int workPerFrame_ = 200;
  int phaseCallback_ = 0;
  Scene noScene_;
};

// The scene functions of the current runtime, as the game calls them.
namespace SceneManager {
int sceneCountInBuildSettings();
Scene& GetActiveScene();
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
Event<Scene&, LoadSceneMode>& sceneLoaded();
// The build's scene path and name by build index; empty outside the build.
std::string GetScenePathByBuildIndex(int buildIndex);
std::string GetSceneNameByBuildIndex(int buildIndex);
}  // namespace SceneManager

}  // namespace engine
