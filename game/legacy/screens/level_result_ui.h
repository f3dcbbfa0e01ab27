#pragma once
// The legacy level-result screen: the level's header ("level completed", or "challenge
// completed" on the last level), the level's number, the run's grade, score and time beside the
// difficulty's record, a new-record badge, and next, restart, main-menu and exit buttons.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "legacy/legacy_enums.h"
#include "legacy/screens/ui_screen_base.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Label;
}

namespace OldGameManager {
class LevelDataAndScoreManager;
}

namespace OldUIManager {

class ButtonSceneSetupOld;

class LevelResultUI : public UIScreenBase {
 public:
  engine::Ref<engine::ui::Label> headerTmp;
  engine::Ref<engine::GameObject> newRecordRoot;
  // The level's number template ("{0}": the scene's build index) and the two headers.
  engine::localization::LocalizedString levelKey;
  engine::localization::LocalizedString levelCompleted;
  engine::localization::LocalizedString challengeCompleted;
  int _sceneID = 0;
  engine::Ref<engine::ui::Label> grade;
  engine::Ref<engine::ui::Label> level;
  engine::Ref<engine::ui::Label> currentScore;
  engine::Ref<engine::ui::Label> currentTime;
  engine::Ref<engine::ui::Label> recordScore;
  engine::Ref<engine::ui::Label> recordTime;
  engine::Ref<ButtonSceneSetupOld> nextLevelButton;
  engine::Ref<ButtonSceneSetupOld> restartButton;
  engine::Ref<ButtonSceneSetupOld> mainMenuButton;
  engine::Ref<ButtonSceneSetupOld> exitButton;

  void Setup() override;
  // Fills the screen for the level just completed at `difficulty`.
  void SetInfo(OldGameManager::LevelDataAndScoreManager& levels, OldGameManager::OldDifficulty difficulty,
               bool newRecord);
  // The object that owns the level text's subscription (the screen manager).
  void SetOwner(engine::Object& owner) { owner_ = &owner; }

  static void Reflect(engine::TypeBuilder<LevelResultUI>& t);

 private:
  engine::Ref<engine::Object> owner_;
  bool restartBound_ = false;
};

}  // namespace OldUIManager
