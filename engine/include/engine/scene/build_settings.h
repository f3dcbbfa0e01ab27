#pragma once
// The build's scene list and layer names, read from <content>/build.json:
//   {"kind": "build",
//    "scenes": [{"name": "MainMenu", "path": "scenes/main_menu.scene.json"}],
//    "layers": [{"layer": 8, "name": "VelnaRef"}]}
// The position in "scenes" is the build index.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

class LayerTable;
class Scene;

struct BuildScene {
  std::string name;
  std::string path;  // content path of the scene file
  // A scene made in code (tests): runs at activation, with the new scene active, in place of
  // reading `path`. Objects it creates land in the new scene and wake as they are made.
  std::function<void(Scene&)> build;
};

struct LayerName {
  int layer = 0;
  std::string name;
};

struct BuildSettings {
  std::vector<BuildScene> scenes;
  std::vector<LayerName> layers;
};

inline constexpr const char* kBuildSettingsFile = "build.json";
inline constexpr std::string_view kSceneFileSuffix = ".scene.json";

// A scene file's name without its folder and its ".scene.json" (any other extension when it has
// none): "scenes/level_02.scene.json" -> "level_02".
std::string SceneFileName(std::string_view path);

// Other build lists of the same form ("legacy.build.json"): the same scenes arranged for another
// start; "layers" may be left out (the layer names are build.json's).
inline constexpr const char* kBuildListSuffix = ".build.json";

// Reads and checks <contentRoot>/<file> (every listed scene file must exist). A failure's
// message is the fault inside the file ("scenes[2]: scene file '...' not found").
Result<BuildSettings> ReadBuildSettings(const std::filesystem::path& contentRoot,
                                        const std::string& file = kBuildSettingsFile);
// Names the layers; refuses a built-in layer or a name another layer already has.
Status ApplyLayerNames(const BuildSettings& settings, LayerTable& layers);

}  // namespace engine
