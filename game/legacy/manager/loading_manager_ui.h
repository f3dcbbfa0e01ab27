#pragma once
// The legacy loading screen: loads a scene asynchronously behind a progress bar and a percentage,
// then raises the legacy manager's scene-switch event. Its own object is the screen: shown while
// a load runs, hidden otherwise. The legacy screen manager registers it when it is created.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace OldGameManager {

class LoadingManagerUI final : public engine::Behaviour {
 public:
  static engine::Ref<LoadingManagerUI> instance;

  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Label> percentTmp;

  // Seconds of real time the bar takes to fill once the scene is ready, and the pause before
  // the scene is let in.
  static constexpr float kFillSeconds = 0.3f;
  static constexpr float kHoldSeconds = 0.2f;

  bool IsLoading() const { return _isLoading; }

  // Becomes the instance (and hides), or destroys its own object when there already is one.
  void SetupInstance();
  void Show();
  void Hide();
  // Ignored while a load runs.
  void StartLoading(int sceneIndex);

  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<LoadingManagerUI>& t);

 private:
  static engine::Routine LoadAsync(LoadingManagerUI* self, int sceneIndex);
  void ShowProgress(float value);
  void EndLoading();

  bool _isLoading = false;
};

}  // namespace OldGameManager
