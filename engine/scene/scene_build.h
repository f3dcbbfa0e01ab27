#pragma once
// One scene file built into a scene that is not loaded yet, a bounded amount of work at a time;
// nothing wakes. The scene manager activates the result or abandons it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/build_settings.h"
#include "engine/scene/content_error.h"
#include "engine/scene/content_document.h"
#include "object_builder.h"

namespace engine {

class ContentLibrary;

class SceneBuild {
 public:
  enum class State { Working, Built, Failed };

  SceneBuild(Runtime& runtime, ContentLibrary& library, Scene& scene, const BuildScene& entry);
  ~SceneBuild();
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;

  // Does up to `units` of work (see SceneService::set_loadWorkPerFrame).
  State Step(int units);
  State state() const { return state_; }
  // Share of the work done, 0 to 1 (exactly 1 once built).
  float fraction() const;
  const ContentError& error() const { return error_; }
  Scene& scene() const { return scene_; }
  // The objects built so far, in creation order.
  std::vector<GameObject*> objects() const;
  // Destroys what was built (no hook runs: nothing woke).
  void Abandon();

 private:
  enum class Stage { Read, Create, Link, Fields, Done };
  std::optional<ContentError> ReadFile();

  Runtime& runtime_;
  ContentLibrary& library_;
  Scene& scene_;
  std::string path_;
  bool fromCode_;
  State state_ = State::Working;
  Stage stage_ = Stage::Read;
  content::Document document_;
  std::unique_ptr<content::ObjectBuilder> builder_;
  size_t next_ = 0;
  size_t done_ = 0;
  size_t total_ = 1;
  ContentError error_;
};

}  // namespace engine
