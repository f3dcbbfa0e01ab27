#pragma once
// GameManagerOld: the legacy game manager, one per process, kept across scene loads. It keeps the
// registry of the legacy modes (the ten-levels mode and the endless-runner placeholder, both
// authored inline), the chosen mode (`gameMode`, set by the mode cards) and the running one (the
// mode last started by PlayGameMode), and navigates between scenes by build index behind the
// legacy loading screen. Returning to the menu clears the chosen mode and keeps the running one.
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "legacy/legacy_enums.h"
#include "legacy/manager/i_game_mode.h"
#include "legacy/manager/ten_levels_mode.h"

namespace OldGameManager {

class GameManagerOld final : public engine::Behaviour {
 public:
  static engine::Ref<GameManagerOld> instance;

  // --- authoring data
  OldGameMode gameMode = OldGameMode::None;
  int mainMenuSceneID = 0;
  engine::Ref<engine::Transform> waterTransform;
  TenLevelsMode gm_TenLevelsGameMode;
  EndlessRunner2D gm_EndlessRunner2d;
  // Raised by nothing; kept for the authored listeners.
  engine::Event<> OnGameModeStarted;
  engine::Event<> OnNextLevelGlobal;
  engine::Event<> OnPreviousLevelGlobal;
  engine::Event<> OnPlayerFisnishLine;
  // Raised by the loading screen after every scene activation.
  engine::Event<> OnSceneSwitchEvent;

  bool IsSingleton() const { return isSingleton; }
  // The registry, built at creation (empty before).
  const std::map<OldGameMode, IGameMode*>& GameModesSetup() const { return gameModesSetup; }
  IGameMode* SelectedGameModeScript() const { return _SelectedGameModeScript; }

  void PlayGameMode();
  // The chosen mode's entry; null (logged) with no mode chosen or one not registered.
  IGameMode* GetCurrentGameModeScript();
  IGameMode* GetGameModeScript(OldGameMode mode);
  // Moves the next- and previous-level forwarding to `mode`, which becomes the running mode.
  void ApplyGameMode(IGameMode* mode);
  void LoadScene(int sceneId);
  void LoadNextLevel();
  void PreviousLevel();
  void ReturnMainMenu();
  void SetGameMode(OldGameMode mode) { gameMode = mode; }
  OldGameMode GetGameMode() const { return gameMode; }
  void SetDifficulty(OldDifficulty difficulty);
  // Easy with no mode chosen (after the lookup's warning).
  OldDifficulty GetCurrentDifficulty();
  OldDifficulty GetTenLevelsCurrentDifficulty();
  LevelSetup* GetCurrentLevelData();
  int GetCurrentSceneID();
  void AddFall();
  void ReloadCurrentLevel();
  void ReturnPreviousLevel();
  void PreviousScene();
  float GetWaterLevel() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<GameManagerOld>& t);

 private:
  // The ten-levels mode when it is the chosen mode, else null.
  TenLevelsMode* ChosenTenLevels();

  std::map<OldGameMode, IGameMode*> gameModesSetup;
  IGameMode* _SelectedGameModeScript = nullptr;
  engine::ListenerToken nextForwarder_;
  engine::ListenerToken previousForwarder_;
  bool isSingleton = false;
};

}  // namespace OldGameManager
