#include "core/devtools/get_scenes_list.h"

#include <string_view>

#include "engine/core/format.h"
#include "engine/scene/scene_manager.h"

namespace {

// "scenes/level_02.scene.json" -> "level_02": a scene file's extension is ".scene.json".
std::string FileNameWithoutExtension(std::string_view path) {
  if (const size_t slash = path.find_last_of('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  constexpr std::string_view kSceneExtension = ".scene.json";
  if (path.size() > kSceneExtension.size() && path.ends_with(kSceneExtension)) {
    path.remove_suffix(kSceneExtension.size());
  } else if (const size_t dot = path.find_last_of('.'); dot != std::string_view::npos && dot > 0) {
    path = path.substr(0, dot);
  }
  return std::string(path);
}

}  // namespace

std::vector<ValueDropdownItem> GetScenesList::Get() {
  std::vector<ValueDropdownItem> items;
  const int count = engine::SceneManager::sceneCountInBuildSettings();
  for (int i = 0; i < count; ++i) {
    const std::string name = FileNameWithoutExtension(engine::SceneManager::GetScenePathByBuildIndex(i));
    items.push_back({engine::Format("{0} - {1}", i, name), i});
  }
  return items;
}
