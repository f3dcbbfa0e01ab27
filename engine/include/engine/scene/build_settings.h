#pragma once
// The build's scene list and layer names, read from <content>/build.json:
//   {"kind": "build",
//    "scenes": [{"name": "MainMenu", "path": "scenes/main_menu.scene.json"}],
//    "layers": [{"layer": 8, "name": "VelnaRef"}]}
// The position in "scenes" is the build index.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/content_error.h"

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

// Reads and checks <contentRoot>/build.json (every listed scene file must exist).
std::optional<ContentError> ReadBuildSettings(const std::filesystem::path& contentRoot, BuildSettings& out);
// Names the layers; refuses a built-in layer or a name another layer already has.
std::optional<ContentError> ApplyLayerNames(const BuildSettings& settings, LayerTable& layers);

}  // namespace engine
