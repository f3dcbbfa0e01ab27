#pragma once
// The build's scenes as drop-down choices, for tools that pick a scene by build index (the
// authors' `wheelchair author --scenes` lists them).
#include <string>
#include <vector>

// One choice of a value drop-down: the text shown and the value it stands for.
struct ValueDropdownItem {
  std::string text;
  int value = 0;
};

class GetScenesList {
 public:
  // One item per build scene, in build order: "{0} - {1}" of the build index and the scene
  // file's name without folder and extension ("2 - level_02"), valued with the build index.
  static std::vector<ValueDropdownItem> Get();
};
