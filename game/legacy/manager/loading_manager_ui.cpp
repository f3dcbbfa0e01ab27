/*
 * Runs one scene load at a time and shows it as a bar that fills in two stages. StartLoading takes
 * the busy flag, shows the screen and starts LoadAsync; the routine tracks the real load, fills
 * the rest of the bar on a timer, lets the scene in and announces the switch. Each way out of
 * LoadAsync goes through EndLoading, which frees the flag for the next load.
 */
#include "legacy/manager/loading_manager_ui.h"

#include <memory>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "legacy/manager/game_manager_old.h"

namespace OldGameManager {

engine::Ref<LoadingManagerUI> LoadingManagerUI::instance;

namespace {
const bool g_reset = engine::RegisterStaticReset([] { LoadingManagerUI::instance.Reset(); });
// The load's progress stops here while activation is held back.
constexpr float kHeldBackProgress = 0.9f;
}  // namespace

void LoadingManagerUI::SetupInstance() {
  (void)g_reset;
  // Calling this again on the current instance just hides it; another object's screen is destroyed
  // whole, not just this component.
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  Hide();
}

void LoadingManagerUI::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

void LoadingManagerUI::Show() { gameObject().SetActive(true); }

void LoadingManagerUI::Hide() { gameObject().SetActive(false); }

void LoadingManagerUI::StartLoading(int sceneIndex) {
  if (_isLoading) return;
  _isLoading = true;
  Show();
  StartRoutine(LoadAsync(this, sceneIndex));
}

// Either widget may be missing and the other still updates. The value is a fraction from 0 to 1,
// so 0.456 shows as 46%.
void LoadingManagerUI::ShowProgress(float value) {
  if (engine::ui::Slider* bar = slider.get()) bar->set_value(value);
  if (engine::ui::Label* text = percentTmp.get()) {
    text->set_text(engine::Format("{0}%", engine::Mathf::RoundToInt(value * 100.0f)));
  }
}

void LoadingManagerUI::EndLoading() {
  _isLoading = false;
  Hide();
}

engine::Routine LoadingManagerUI::LoadAsync(LoadingManagerUI* self, int sceneIndex) {
  std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(sceneIndex);
  // A scene that cannot be read ends its load without reaching the held-back point (the engine
  // has logged why): the old scene stays and the screen must not stay up over it.
  const auto failed = [&operation] { return !operation || (operation->isDone() && !operation->error().empty()); };
  if (failed()) {
    self->EndLoading();
    co_return;
  }
  // Held back before any waiting, otherwise the new scene could appear while the bar is still
  // filling.
  operation->set_allowSceneActivation(false);
  while (operation->progress() < kHeldBackProgress) {
    if (failed()) {
      self->EndLoading();
      co_return;
    }
    // Rescaled so that the held-back point counts as full: a raw progress of 0.45 is shown as 50%.
    self->ShowProgress(operation->progress() / kHeldBackProgress);
    co_await engine::NextFrame{};
  }

  // The timed fill continues from where the bar stands: from 0.6, halfway through the fill time,
  // it shows 0.6 + 0.4 * 0.5 = 0.8. Without a slider the percentage restarts at 0. Unscaled time
  // keeps it moving while the game is paused.
  const float start = self->slider ? self->slider->value() : 0.0f;
  float elapsed = 0.0f;
  do {
    elapsed += engine::Time::unscaledDeltaTime();
    self->ShowProgress(start + (1.0f - start) * engine::Mathf::Clamp01(elapsed / kFillSeconds));
    co_await engine::NextFrame{};
  } while (elapsed < kFillSeconds);

  co_await engine::WaitRealSeconds{kHoldSeconds};
  operation->set_allowSceneActivation(true);
  while (!operation->isDone()) co_await engine::NextFrame{};

  // Raised once the operation is done, so listeners that read the active scene's index see the new
  // one.
  if (GameManagerOld* manager = GameManagerOld::instance.get()) {
    manager->OnSceneSwitchEvent.Invoke();
  } else {
    engine::LogError("GameManagerOld.instance == null: troca de cena não anunciada");
  }
  co_await engine::NextFrame{};
  self->EndLoading();
}

void LoadingManagerUI::Reflect(engine::TypeBuilder<LoadingManagerUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("slider", &LoadingManagerUI::slider);
  t.Field("percentTmp", &LoadingManagerUI::percentTmp);
}

}  // namespace OldGameManager
