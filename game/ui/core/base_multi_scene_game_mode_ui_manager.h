#pragma once
// BaseMultiSceneGameModeUIManager: the UI manager of a mode made of several level scenes; it also
// hears the level-changed and level-completed events (the record is the very object the mode's
// event carried; the concrete manager reads it as its mode's record type).
#include "ui/core/base_single_scene_game_mode_ui_manager.h"

namespace NewUIManager {

class BaseMultiSceneGameModeUIManager : public BaseSingleSceneGameModeUIManager, public IMultiSceneGameModeUI {
 public:
  void OnLevelChangedUI(int level) override = 0;
  void OnLevelCompletedUI(const GameManager::Score::IScoreData& scoreData, bool newRecord) override = 0;

  // The same single call as the base: the mode's multi-scene wiring adds the level events.
  void RegisterEventsUI() override;

  static void Reflect(engine::TypeBuilder<BaseMultiSceneGameModeUIManager>& t);
};

}  // namespace NewUIManager
