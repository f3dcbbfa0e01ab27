/*
 * Builds the list anew from the build settings on each call and keeps nothing between calls.
 */
#include "core/devtools/get_scenes_list.h"

#include "engine/core/format.h"
#include "engine/scene/build_settings.h"
#include "engine/scene/scene_manager.h"

std::vector<ValueDropdownItem> GetScenesList::Get() {
  std::vector<ValueDropdownItem> items;
  const int count = engine::SceneManager::sceneCountInBuildSettings();
  for (int i = 0; i < count; ++i) {
    const std::string name = engine::SceneFileName(engine::SceneManager::GetScenePathByBuildIndex(i));
    // The index keeps equal file names apart: "2 - level_02" and "5 - level_02".
    items.push_back({engine::Format("{0} - {1}", i, name), i});
  }
  return items;
}
