#pragma once
// BaseAchievementElement: one achievement, a scene component with its own id and state. It keeps
// its unlocked flag in the default save file under "<id>_unlocked", loads it when it is
// initialised (before the concrete achievement adds its listeners in AwakeSetup), and ignores
// every request until then. A second initialisation is ignored with a warning, so no listener
// is added twice and no event counts double.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace Achievements {

class AchievementsManager;

class BaseAchievementElement : public engine::Behaviour {
 public:
  // --- authoring data
  // Initialise at the start hook through AchievementsManager::instance (elements outside the
  // manager's root, in a level scene).
  bool autoInitialize = false;
  std::string achievementID;  // the prefix of the save keys
  std::string description;    // shown nowhere
  bool unlocked = false;
  // Set by Initialize.
  engine::Ref<AchievementsManager> achievement;

  // Stores the manager, loads the stored state, then sets the achievement up.
  virtual void Initialize(AchievementsManager* getManager);
  // The concrete achievement finds what it watches and adds its listeners.
  virtual void AwakeSetup() = 0;
  virtual void SaveData();
  virtual void LoadData();
  // Back to a locked achievement without progress; its keys leave the save file.
  virtual void ResetData();

  bool IsInitialized() const { return initialized_; }
  // The manager while the element is initialised and the manager alive, else null.
  AchievementsManager* Manager() const;
  // Debug: the manager's unlock sound and log only.
  void DebugDesbloquearConquista();

  void Start() override;

  static void Reflect(engine::TypeBuilder<BaseAchievementElement>& t);

 protected:
  std::string UnlockedKey() const { return achievementID + "_unlocked"; }

 private:
  bool initialized_ = false;
};

}  // namespace Achievements
