/*
 * Parses the words after "author" and runs one authoring operation on a content scene. The
 * operation's name is checked against the registered types, the scene is resolved to a build index
 * and loaded in editing mode, and the operation runs on its components. The scene is turned into
 * text before and after, and only a difference between the two is written out. That order matters:
 * the first text has to be taken after loading and before the operation, the second after pending
 * deletions are carried out.
 */
#include "author_command.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include "core/devtools/get_scenes_list.h"
#include "core/devtools/reference_validator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/save/atomic_file.h"
#include "engine/scene/build_settings.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_writer.h"

namespace wheelchair {

namespace {

// The components whose registered operations are the authors' tools.
constexpr const char* kAuthoringTypes[] = {"SearchDynimicObjects", "BoneRendererSetup"};
// Checks every component of the scene rather than calling one of its operations.
constexpr const char* kValidateOperation = "ValidateSerializedFields";

// Returns the code it is given, so a caller can report and leave in one statement.
int Fail(std::FILE* err, int code, const std::string& message) {
  std::fprintf(err, "wheelchair: %s\n", message.c_str());
  return code;
}

// Every operation `author --op` takes, in a stable order.
std::vector<std::string> OperationNames() {
  // The validating operation goes in by hand because RunOperation handles it itself instead of
  // looking it up on a type. A type that is not registered simply adds no names.
  std::vector<std::string> names{kValidateOperation};
  for (const char* typeName : kAuthoringTypes) {
    if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName)) {
      for (const engine::OperationInfo& op : type->operations) {
        // An operation that takes an argument is left out, since --op has no way to pass one. A
        // name both types share is listed once.
        if (op.argType == nullptr && std::find(names.begin(), names.end(), op.name) == names.end()) names.push_back(op.name);
      }
    }
  }
  return names;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// The build index SCENE names: an index, a build scene's name or path, or a scene file of the
// content that the build does not list (added to this run's list for editing).
engine::Result<int> ResolveScene(engine::SceneService& scenes, const std::string& scene) {
  const int count = scenes.sceneCountInBuildSettings();
  int index = -1;
  // Only text that is a number to its last character counts as an index: "2" does, while "2_intro"
  // stops at the underscore and goes on to the name search. A number outside the list fails at
  // once, so a build scene named "7" cannot be reached by name when the build has fewer than eight
  // scenes.
  if (auto [ptr, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
      ec == std::errc() && ptr == scene.data() + scene.size()) {
    if (index >= 0 && index < count) return index;
    return engine::Result<int>::Fail("scene " + scene + ": the build has " + std::to_string(count) + " scene(s)");
  }
  for (int i = 0; i < count; ++i) {
    // With two scenes of the same name the first in the build wins.
    if (scenes.GetBuildScene(i)->name == scene) return i;
  }
  if (!scene.ends_with(engine::kSceneFileSuffix)) {
    return engine::Result<int>::Fail("'" + scene + "' is no build index, build scene name or scene file (" +
                                     std::string(engine::kSceneFileSuffix) + ")");
  }
  const engine::Result<std::string> checked = scenes.content().CheckFile(scene);
  if (!checked) return engine::Result<int>::Fail(checked.message());
  const std::string& path = checked.value();
  // Compares the path CheckFile returned, not the text as typed, so a scene the build already
  // lists is found and not added a second time.
  for (int i = 0; i < count; ++i) {
    if (scenes.GetBuildScene(i)->path == path) return i;
  }
  engine::BuildSettings settings = scenes.buildSettings();
  // Appending keeps the existing indices as they are, and the new scene's index is the old count:
  // in a build of 3 scenes it becomes 3.
  settings.scenes.push_back({engine::SceneFileName(path), path, {}});
  scenes.UseBuildSettings(std::move(settings));
  return count;
}

// Runs `operation` on every authoring component of `scene` that has it; how many did.
int RunOperation(const engine::Scene& scene, const std::string& operation) {
  // A result of 0 tells RunAuthor that nothing in the scene offers the operation.
  int ran = 0;
  for (const auto& found : engine::FindObjectsOfTypeAll<engine::Component>()) {
    // The search is not limited to one scene, so components of others are passed over.
    if (found.scene != &scene) continue;
    if (operation == kValidateOperation) {
      ReferenceValidator::ValidateSerializedFields(*found.object);
      ++ran;
      continue;
    }
    const engine::TypeInfo* type = found.object->typeInfo();
    if (type == nullptr || type->FindOperation(operation) == nullptr) continue;
    // IsA lets types derived from the authoring types through. A component of another kind that
    // happens to have an operation of the same name is not run.
    const bool authoring = std::any_of(std::begin(kAuthoringTypes), std::end(kAuthoringTypes), [&](const char* name) {
      const engine::TypeInfo* tool = engine::TypeRegistry::Instance().Find(name);
      return tool != nullptr && type->IsA(*tool);
    });
    // Counts only the calls InvokeOperation reports as done.
    if (authoring && engine::InvokeOperation(*found.object, operation)) ++ran;
  }
  return ran;
}

// Adds the sink for as long as it lives.
class LogTo {
 public:
  // The pointer is kept so that the destructor removes the very sink added here. Copying is ruled
  // out because each copy would remove it again.
  explicit LogTo(std::shared_ptr<engine::LogSink> sink) : sink_(std::move(sink)) { engine::AddLogSink(sink_); }
  ~LogTo() { engine::RemoveLogSink(sink_); }
  LogTo(const LogTo&) = delete;
  LogTo& operator=(const LogTo&) = delete;

 private:
  std::shared_ptr<engine::LogSink> sink_;
};

}  // namespace

// Splits words at '=' as the main parser does, but one bare word is allowed, the scene, and it may
// stand before or after the options.
AuthorArguments ParseAuthorArguments(const std::vector<std::string>& args) {
  AuthorArguments out;
  const auto fail = [&](std::string message) {
    if (out.error.empty()) out.error = std::move(message);
  };
  for (size_t i = 0; i < args.size() && out.error.empty(); ++i) {
    const std::string& arg = args[i];
    const size_t eq = arg.find('=');
    const std::string name = arg.starts_with("--") && eq != std::string::npos ? arg.substr(0, eq) : arg;
    if (name == "--help" || name == "-h" || name == "--scenes") {
      if (name != arg) {
        fail(name + " takes no value");
      } else if (name == "--scenes") {
        out.listScenes = true;
      } else {
        out.help = true;
      }
      continue;
    }
    if (name == "--op" || name == "--out" || name == "--content") {
      std::string value;
      if (name != arg) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      }
      // Serves both "--op=" and an --op that is the last word, where value was never filled.
      if (value.empty()) {
        fail(name + " needs a value");
      } else {
        (name == "--op" ? out.operation : name == "--out" ? out.outFile : out.contentFolder) = value;
      }
      continue;
    }
    // Anything else with a leading dash is taken for an option, so "-1" is reported as unknown and
    // never becomes a scene.
    if (arg.starts_with("-")) {
      fail("unknown option '" + arg + "' of author");
    } else if (!out.scene.empty()) {
      fail("author takes one scene (got '" + out.scene + "' and '" + arg + "')");
    } else {
      out.scene = arg;
    }
  }
  // Help needs neither scene nor operation, so it leaves before the checks for missing parts.
  if (!out.error.empty() || out.help) return out;
  if (out.listScenes) {
    if (!out.scene.empty() || !out.operation.empty() || !out.outFile.empty()) fail("--scenes goes alone (with --content)");
  } else if (out.scene.empty()) {
    fail("author needs a scene, or --scenes");
  } else if (out.operation.empty()) {
    fail("author needs --op NAME");
  }
  return out;
}

// The operation names are written out by hand, while RunAuthor accepts what the type registry
// holds. Registering or renaming an operation means changing this text as well.
const char* AuthorUsageText() {
  return "Usage: wheelchair author SCENE --op NAME [--out FILE] [--content DIR]\n"
         "       wheelchair author --scenes [--content DIR]\n"
         "The level authors' tools on a scene as authored: the scene is loaded without anything in\n"
         "it waking or playing, the operation runs, the log is printed and, when the scene changed,\n"
         "it is written back as content.\n"
         "\n"
         "  SCENE        a build index, a build scene's name, or a scene file's content path\n"
         "               (scenes/level_01.scene.json; it need not be in the build)\n"
         "  --op NAME    ValidateSerializedFields: report the unset references of every component;\n"
         "               or an operation of the scene's SearchDynimicObjects and BoneRendererSetup\n"
         "               components: SearchDynimicObjectsWithRigidbody, MoveDynimicsToHolder,\n"
         "               SearchDisabledObjects, DeleteDisabledObjects, SearchAnimedObjects,\n"
         "               DeleteAnimatorComponents, SearchAll, ClearAll, SetupBoneRenderer\n"
         "  --out FILE   write the changed scene to FILE (default: over the scene's own file)\n"
         "  --scenes     print the build's scenes, \"INDEX - NAME\", one a line\n"
         "  --content DIR  the content folder (default: as the game finds it)\n"
         "\n"
         "Exit codes: 0 done, 1 content error, 2 bad command line or output file.\n";
}

int RunAuthor(const AuthorArguments& args, const std::filesystem::path& content, std::FILE* out, std::FILE* err) {
  engine::Runtime runtime;
  runtime.world().SetEditing(true);
  engine::SceneService& scenes = runtime.Service<engine::SceneService>();
  if (const engine::Status used = scenes.UseContent(content); !used) return Fail(err, 1, used.message());
  if (args.listScenes) {
    for (const ValueDropdownItem& item : GetScenesList::Get()) std::fprintf(out, "%s\n", item.text.c_str());
    return 0;
  }
  const std::vector<std::string> operations = OperationNames();
  // Checked before the scene is resolved or loaded, so a misspelt name fails early, with the
  // accepted names in the message.
  if (std::find(operations.begin(), operations.end(), args.operation) == operations.end()) {
    return Fail(err, 2, "--op " + args.operation + " is no authoring operation (" + Joined(operations) + ")");
  }
  const engine::Result<int> index = ResolveScene(scenes, args.scene);
  if (!index) return Fail(err, 2, index.message());
  // A copy, not a reference into the build list; its path is needed until the end for messages and
  // for the target file.
  const engine::BuildScene entry = *scenes.GetBuildScene(index.value());

  auto console = std::make_shared<engine::ConsoleLogSink>(out == stderr, false);
  // An optional, so that the console can be taken off the log while the first text is made and put
  // back for the operation.
  std::optional<LogTo> logging(std::in_place, console);
  if (!scenes.LoadScene(index.value())) return Fail(err, 1, "the scene '" + entry.path + "' cannot be loaded");
  const engine::Scene& scene = scenes.GetActiveScene();
  logging.reset();  // the scene as loaded is only compared with, its warnings come with the result
  // The text comes from the same writer as the later one, not from the file on disk, so a file
  // that is merely laid out differently does not count as changed.
  const std::string before = engine::WriteSceneContent(scene);
  logging.emplace(console);

  if (RunOperation(scene, args.operation) == 0) {
    return Fail(err, 2, "no component of '" + entry.path + "' has the operation " + args.operation);
  }
  runtime.world().ProcessDestroys();  // an editor's deletions take effect at once
  const std::string after = engine::WriteSceneContent(scene);
  std::fflush(out);
  // This applies with --out as well: an unchanged scene creates no file there.
  if (after == before) {
    std::fprintf(out, "unchanged: nothing written\n");
    return 0;
  }
  // Without --out the scene's content path is mapped to its file in the content folder. A path
  // given with --out is used as typed, so a relative one starts from the working directory.
  const std::filesystem::path target =
      args.outFile.empty() ? scenes.content().FileOf(entry.path) : std::filesystem::path(args.outFile);
  if (auto written = engine::save::WriteFileAtomically(target, after); !written) {
    return Fail(err, 2, "cannot write '" + target.string() + "': " + written.message());
  }
  std::fprintf(out, "written: %s\n", target.string().c_str());
  return 0;
}

}  // namespace wheelchair
