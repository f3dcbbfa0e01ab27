#pragma once
// One run of the game in this process: the engine runtime with the game's content, the virtual
// input devices the runner and the autopilot press, the save package on the data folder, and
// the main-menu scene (build index 0) whose persistent game manager starts the game.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "arguments.h"
#include "engine/core/runtime.h"
#include "engine/save/save_package.h"

namespace engine::ads {
class HouseAdsProvider;
}

namespace engine::input {
class InputSystem;
}

namespace Achievements {
class AchievementsManager;
}

namespace GameManager {
class ModularGameManager;
}

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace wheelchair {

struct SessionSettings {
  std::filesystem::path contentFolder;
  std::filesystem::path dataFolder;  // where the save files live
  std::uint64_t seed = 0;
  AdsMode ads = AdsMode::Off;
  // No one at the controls to press a house ad's close button (headless, or a driven window):
  // each closes itself after its time.
  bool adsCloseThemselves = true;
  // The legacy game flow: its build list (its own main menu first, then the same levels) and
  // its persistent managers in place of the current ones.
  bool legacy = false;
};

class GameSession {
 public:
  // The game's types must be registered first (RegisterGameTypes).
  explicit GameSession(SessionSettings settings);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Reads the build list and loads the main menu, which starts the game manager, its modes and
  // the game's input actions (for the legacy flow: the legacy build list, menu and managers).
  // The error's text when the content cannot be played.
  std::optional<std::string> Start();

  // The end of the run as far as the game and its player can see: the quit hooks, then every
  // object's OnDisable and OnDestroy (some keep state in the saves). Nothing is freed: for a
  // program about to exit; the destructor does the rest if it still runs.
  void End();

  // The save package's settings for a data folder: its file names.
  static engine::save::SaveSettings SaveSettingsFor(const std::filesystem::path& dataFolder);

  engine::Runtime& runtime() { return *runtime_; }
  engine::input::InputSystem& input();
  engine::save::SavePackage& package() { return *package_; }
  const SessionSettings& settings() const { return settings_; }

  // The game manager of the main menu, and its ten-levels mode; null before Start or when the
  // main menu holds none.
  GameManager::ModularGameManager* manager() const;
  GameManager::TenLevelsManager::TenLevelsGameMode* mode() const;
  // The game's achievements manager; null before Start or when the game has none.
  Achievements::AchievementsManager* achievements() const;
  // The offline ad provider when the run has house ads; null otherwise.
  engine::ads::HouseAdsProvider* houseAds() const;

 private:
  SessionSettings settings_;
  std::unique_ptr<engine::save::SavePackage> package_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace wheelchair
