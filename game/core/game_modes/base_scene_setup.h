#pragma once
// A scene's setup: the build index of its scene.
#include "engine/core/type_builder_fwd.h"

namespace GameManager {

class BaseSceneSetup {
 public:
  int SceneID = 0;

  int GetSceneId() const { return SceneID; }

  static void Reflect(engine::TypeBuilder<BaseSceneSetup>& t);
};

// A level that is only a scene.
class BaseSimpleLevelSetup : public BaseSceneSetup {
 public:
  static void Reflect(engine::TypeBuilder<BaseSimpleLevelSetup>& t);
};

}  // namespace GameManager
