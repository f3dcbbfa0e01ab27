/*
 * Grants an Esc press to at most one screen per frame, recording the frame only when it is
 * granted, so a refused screen does not use the press up.
 */
#include "ui/tenlevels/pause_key.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/input/input_action.h"
#include "input/InputGetKeys.h"
#include "ui/core/base_ui_screen.h"

namespace NewUIManager {

namespace {
// The frame whose press a screen already took; none yet.
int g_takenFrame = -1;
// Without this reset, a frame count that starts over could match a frame left from the previous
// run.
const bool g_reset = engine::RegisterStaticReset([] { g_takenFrame = -1; });
}  // namespace

bool TakePauseKey(const BaseUIScreen& screen, GameManager::ModularGameManager* manager) {
  (void)g_reset;
  if (!screen.IsVisible()) return false;
  if (manager != nullptr && manager->SceneLoader().IsLoadingScene()) return false;
  if (!InputGetKeys::Maps) return false;
  const engine::input::InputAction* esc =
      screen.inputState == EInputState::InputGameplay ? InputGetKeys::Global().Esc() : InputGetKeys::UI().Esc();
  if (esc == nullptr || !esc->WasPressedThisFrame()) return false;
  const int frame = engine::Time::frameCount();
  // If one screen takes the press in frame 120, a second asking in frame 120 is refused.
  if (frame == g_takenFrame) return false;
  g_takenFrame = frame;
  return true;
}

}  // namespace NewUIManager
