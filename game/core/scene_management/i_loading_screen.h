#pragma once
// What the scene loader drives of the loading screen (the UI's MainLoadingUIScreen implements
// it and registers itself with SceneLoaderManager::Initialize when the screens are set up).
namespace engine {
class Object;
}

namespace GameManager {

class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;
  // The screen's own show, when a load starts.
  virtual void Show() = 0;
  // Right after Show: the given background picture, or the screen's default one when null.
  virtual void SetBg(engine::Object* bg) = 0;
  // Every step of the load: the displayed progress from 0 to 1.
  virtual void UpdateLoadingProgress(float progress) = 0;
  // When the load ends; it also restores the input state of the current screen.
  virtual void Hide() = 0;
};

}  // namespace GameManager
