#pragma once
// BaseMultiSceneGameMode<TScore, TStats>: a game mode made of several level scenes. Beside the
// single-scene wiring it sends the level-changed and level-completed events to a UI manager that
// has level handlers (IMultiSceneGameModeUI); the completed event's record reaches the handler
// as the same object.
#include "core/game_modes/base_single_scene_game_mode.h"
#include "core/game_modes/i_multi_scene_game_mode.h"

namespace GameManager {

template <class TScore, class TStats, class TPlayerRef = ::BasePlayerRef>
class BaseMultiSceneGameMode : public BaseSingleSceneGameMode<TScore, TStats, TPlayerRef>,
                               public virtual IMultiSceneGameMode {
  using Base = BaseSingleSceneGameMode<TScore, TStats, TPlayerRef>;

 public:
  BaseMultiSceneGameMode() { this->posPlayerAwake = true; }

  // The new level index.
  virtual engine::Event<int>& OnLevelChanged() = 0;
  // The graded run and whether it became the record.
  virtual engine::Event<const TScore&, bool>& OnLevelCompleted() = 0;

  void LoadNextLevel() override = 0;
  void LoadPreviousLevel() override = 0;
  void LevelCompleted() override = 0;
  bool HasNextLevel() override = 0;
  bool HasPreviousLevel() override = 0;

  void SetupUIEvents(NewUIManager::IGameModeUI* getGmUIManager) override {
    Base::SetupUIEvents(getGmUIManager);
    // A refused (missing) UI manager keeps the old wiring and gets nothing more.
    if (getGmUIManager == nullptr) return;
    auto* multi = dynamic_cast<NewUIManager::IMultiSceneGameModeUI*>(getGmUIManager);
    if (multi == nullptr) return;
    engine::Object* owner = this->gmUIManager.object();
    levelChangedToken_ = Base::Listen(OnLevelChanged(), owner, [multi](int level) { multi->OnLevelChangedUI(level); });
    levelCompletedToken_ = Base::Listen(OnLevelCompleted(), owner, [multi](const TScore& score, bool newRecord) {
      multi->OnLevelCompletedUI(score, newRecord);
    });
    engine::Log("<color=cyan>MultiScene GameModeUIManager configurado!</color>");
  }

  void RemoveListeners() override {
    Base::RemoveListeners();
    if (levelChangedToken_) OnLevelChanged().RemoveListener(levelChangedToken_);
    if (levelCompletedToken_) OnLevelCompleted().RemoveListener(levelCompletedToken_);
    levelChangedToken_ = {};
    levelCompletedToken_ = {};
  }

  static void Reflect(engine::TypeBuilder<BaseMultiSceneGameMode>& t) { t.template Base<Base>(); }

 private:
  engine::ListenerToken levelChangedToken_;
  engine::ListenerToken levelCompletedToken_;
};

}  // namespace GameManager
