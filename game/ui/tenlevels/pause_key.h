#pragma once
// The in-game screens' pause key: the Esc action of the map their input state enables (Global for
// the heads-up screen, UI for the pause screen). A press counts only while its screen is visible
// and no scene is loading, and at most once per frame for all screens together, so the press
// that pauses the game is never also the one that resumes it.
namespace GameManager {
class ModularGameManager;
}

namespace NewUIManager {

class BaseUIScreen;

// True when the pause key was pressed this frame and `screen` may act on it; the press is then
// used up for this frame.
bool TakePauseKey(const BaseUIScreen& screen, GameManager::ModularGameManager* manager);

}  // namespace NewUIManager
