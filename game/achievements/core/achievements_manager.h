#pragma once
// AchievementsManager: the game's own achievements (no platform service, no screen lists them).
// It lives beside the persistent game manager, which hands itself and the screen manager over at
// start-up; it gathers the achievement components under `rootAchievements`, initialises them at
// its start hook and, when one unlocks, plays the unlock sound on the audio manager's ui channel
// and logs it. Elements placed elsewhere (a level scene) initialise themselves through `instance`.
//
// The unlock sound stays silent until the start hook has initialised the elements, so unlocks
// found while loading the stored state at start-up are logged but not heard.
#include <string>
#include <vector>

#include "audio/audio_clip_element.h"
#include "core/manager/i_achievements_manager.h"
#include "core/seams/interface_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Transform;
}

namespace GameManager {
class ModularGameManager;
}

namespace Achievements {

class BaseAchievementElement;

class AchievementsManager : public engine::Behaviour, public ::GameManager::IAchievementsManager {
 public:
  // The kept manager; empty until one is initialised (and once it is destroyed).
  static engine::Ref<AchievementsManager> instance;

  bool isInstance = false;
  // --- authoring data
  engine::Ref<engine::Transform> rootAchievements;
  // The collected elements, depth first under the root.
  std::vector<engine::Ref<BaseAchievementElement>> achievementsList;
  GlobalAudio::AudioClipElement unlockedAchievementClip;
  // False until the start hook has initialised the elements.
  bool allowPlayAchievementClip = false;
  // The player's unlock-sound option.
  bool enableAudio = true;
  // Authored but read by nothing.
  bool playAudioDebug = false;
  GlobalAudio::AudioClipElement addProgressClip;

  // Raised after each unlock's log line, with the achievement's id (the runner reports it).
  engine::Event<const std::string&> OnAchievementUnlocked;

  ::GameManager::ModularGameManager* GameManager() const;
  ::GameManager::IScreenManager* UIManager() const { return uiManager.get(); }

  // --- start-up (the game manager's creation hook), then the start hook
  void AwakeInitialize(::GameManager::ModularGameManager* getGameManager,
                       ::GameManager::IScreenManager* getUiManager) override;
  void SetEnableAudio(bool enabled) override { enableAudio = enabled; }
  void CollectAchievements();
  // Every element under `parent` (not `parent` itself), a parent before its children, siblings
  // in child order, inactive ones too; the first element of each object.
  void AddAchievementsFromTransform(engine::Transform* parent);
  void InitializeAchievements();

  // --- what the elements call
  // The sound (when allowed), then "CONQUISTA '<id>' DESBLOQUEADA!". Keeps no state.
  void UnlockAchievement(const std::string& achievementID);
  void PlayAudioUnlockAchievement();
  void AddStats(const std::string& statsId, int progressValue);
  // Listens to the game manager's pause and scene switches; does nothing.
  void UploadToSteam() {}

  // Debug: every element this manager knows forgets its state, in memory and in the save file.
  void ResetAllAchievements();
  // The collected elements in list order, then the other loaded elements initialised through
  // this manager (placed in a level scene), in creation order.
  std::vector<BaseAchievementElement*> KnownAchievements() const;

  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<AchievementsManager>& t);

 private:
  engine::Ref<::GameManager::ModularGameManager> gameManager;
  // Stored and never used.
  ::GameManager::InterfaceRef<::GameManager::IScreenManager> uiManager;
};

}  // namespace Achievements
