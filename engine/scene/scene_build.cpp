/*
 * Builds a scene in small units of work, so that a load can be spread over many calls. Step drives
 * the stages from reading the file through creating, linking and field reading, handing the work
 * to an ObjectBuilder. A scene built from code has no builder and goes from the first stage
 * straight to the last. After a failure the objects made so far remain until Abandon is called.
 */
#include "scene_build.h"

#include "content_json.h"
#include "engine/scene/content_library.h"

namespace engine {

SceneBuild::SceneBuild(Runtime& runtime, ContentLibrary& library, Scene& scene, const BuildScene& entry)
    : runtime_(runtime), library_(library), scene_(scene), path_(entry.path), fromCode_(static_cast<bool>(entry.build)) {}

SceneBuild::~SceneBuild() = default;

float SceneBuild::fraction() const {
  // Three entries give a total of 8, so after the file and all three creates the result is 4 / 8,
  // or 0.5.
  if (state_ == State::Built) return 1.0f;
  return static_cast<float>(done_) / static_cast<float>(total_);
}

// Returns without a builder for a scene built from code, which Step takes as the sign to skip the
// other stages.
std::optional<ContentError> SceneBuild::ReadFile() {
  if (fromCode_) return std::nullopt;
  std::string path;
  if (auto e = content::NormalisePath(path_, path)) return ContentError{path_, {}, {}, {}, *e};
  const auto fault = [&](std::string message) { return ContentError{path, {}, {}, {}, std::move(message)}; };
  if (!library_.hasRoot()) return fault("no content folder is set");
  // The document is a member because the builder keeps pointers into it until the last Read.
  if (auto e = content::ReadDocumentFile(library_.FileOf(path), document_)) return fault(*e);
  const content::Value& root = document_.root();
  if (auto e = content::CheckKind(root, "scene")) return fault(*e);
  if (auto e = content::CheckKeys(root, {"kind", "objects"}, "a scene file")) return fault(*e);
  if (!root.contains("objects")) return fault("a scene needs \"objects\" (the list may be empty)");
  builder_ = std::make_unique<content::ObjectBuilder>(runtime_, library_, path, content::ObjectBuilder::Target::Scene,
                                                     &scene_);
  if (auto e = builder_->Index(*root.find("objects"))) return e;
  total_ = 1 + builder_->entryCount() + 1 + builder_->entryCount();  // read, create each, link, read each
  return std::nullopt;
}

SceneBuild::State SceneBuild::Step(int units) {
  // A count below 1 is raised to 1, so a call on a working build always gets somewhere.
  for (int budget = units < 1 ? 1 : units; state_ == State::Working && budget > 0;) {
    std::optional<ContentError> fault;
    // Each unit of work spends one of the budget; moving between stages spends none.
    switch (stage_) {
      case Stage::Read:
        fault = ReadFile();
        --budget;
        ++done_;
        stage_ = builder_ ? Stage::Create : Stage::Done;
        next_ = 0;
        break;
      case Stage::Create:
        if (next_ < builder_->entryCount()) {
          fault = builder_->Create(next_++);
          --budget;
          ++done_;
        } else {
          stage_ = Stage::Link;
        }
        break;
      case Stage::Link:
        fault = builder_->Link();
        --budget;
        ++done_;
        stage_ = Stage::Fields;
        next_ = 0;
        break;
      case Stage::Fields:
        if (next_ < builder_->entryCount()) {
          fault = builder_->Read(next_++);
          --budget;
          ++done_;
        } else {
          stage_ = Stage::Done;
        }
        break;
      case Stage::Done:
        // Reached only with budget left over. If the last Read spends it, the next call to Step
        // reports Built.
        state_ = State::Built;
        done_ = total_;
        break;
    }
    // Ends the loop through state_, whatever stage was set above.
    if (fault) {
      error_ = std::move(*fault);
      state_ = State::Failed;
    }
  }
  return state_;
}

std::vector<GameObject*> SceneBuild::objects() const {
  return builder_ ? builder_->created() : std::vector<GameObject*>{};
}

// Destroys the objects but leaves state_ and error_ as they are, so the fault can still be read.
void SceneBuild::Abandon() {
  if (builder_) builder_->DestroyCreated();
}

}  // namespace engine
