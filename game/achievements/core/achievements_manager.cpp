/*
 * Gathers the achievement components under one root, starts them and answers their unlocks with a
 * sound, a log line and an event. AwakeInitialize must come before Start: it claims `instance` and
 * fills the list that Start then walks, passing `instance` to each element. After that control
 * runs the other way, from the elements into UnlockAchievement. The unlocked state lives in the
 * elements, not here.
 */
#include "achievements/core/achievements_manager.h"

#include <algorithm>

#include "achievements/core/base_achievement_element.h"
#include "audio/audio_manager.h"
#include "core/manager/modular_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/static_reset.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace Achievements {

engine::Ref<AchievementsManager> AchievementsManager::instance;

namespace {
// Registered at program load, so a static reset of the engine also empties `instance` and the next
// manager is not taken for a duplicate.
const bool g_reset = engine::RegisterStaticReset([] { AchievementsManager::instance.Reset(); });
}  // namespace

::GameManager::ModularGameManager* AchievementsManager::GameManager() const { return gameManager.get(); }

// Three cases: the kept manager returns at once, a second manager destroys its own object, and the
// first one takes over and sets itself up.
void AchievementsManager::AwakeInitialize(::GameManager::ModularGameManager* getGameManager,
                                          ::GameManager::IScreenManager* getUiManager) {
  (void)g_reset;
  // Already the kept manager: its start-up has run once, and it must not take itself for a copy.
  if (instance.get() == this) return;
  if (instance) {
    // Tells OnDestroy that this copy added no listeners and has none to remove.
    isInstance = false;
    engine::LogWarning("<color=red>Mais de uma instancia do GameManager. Destruindo essa</color>", this);
    engine::Destroy(&gameObject());
    return;
  }
  // Claimed before the root is activated, so element code that runs on activation can already find
  // the manager.
  instance = this;
  isInstance = true;
  if (engine::Transform* root = rootAchievements.get()) root->gameObject().SetActive(true);
  allowPlayAchievementClip = false;
  gameManager = getGameManager;
  uiManager = ::GameManager::InterfaceRef<::GameManager::IScreenManager>::FromInterface(getUiManager);
  // OnDestroy removes the same two listeners; keep the pairs matched. Without a game manager the
  // achievements still work, but the unlock sound has no audio manager to play on.
  if (getGameManager != nullptr) {
    getGameManager->OnPause.AddListener(this, &AchievementsManager::UploadToSteam);
    getGameManager->OnSceneSwitched.AddListener(this, &AchievementsManager::UploadToSteam);
  }
  CollectAchievements();
}

void AchievementsManager::CollectAchievements() {
  // Cleared first, so collecting again rebuilds the list instead of doubling it.
  achievementsList.clear();
  AddAchievementsFromTransform(rootAchievements.get());
}

void AchievementsManager::AddAchievementsFromTransform(engine::Transform* parent) {
  if (parent == nullptr) return;
  for (engine::Transform* child : parent->children()) {
    if (auto* element = child->gameObject().GetComponent<BaseAchievementElement>()) {
      achievementsList.emplace_back(element);
    }
    // Descends whether or not the child holds an element, so plain grouping objects hide nothing:
    // root > group > A > B gives A, then B.
    AddAchievementsFromTransform(child);
  }
}

void AchievementsManager::InitializeAchievements() {
  // A snapshot: an element's set-up may touch the list.
  const std::vector<engine::Ref<BaseAchievementElement>> elements = achievementsList;
  for (const auto& element : elements) {
    // An element destroyed since it was collected reads as null and is skipped.
    if (BaseAchievementElement* e = element.get()) e->Initialize(instance.get());
  }
}

void AchievementsManager::Start() {
  InitializeAchievements();
  allowPlayAchievementClip = true;
}

void AchievementsManager::OnDestroy() {
  if (!isInstance) return;
  ::GameManager::ModularGameManager* manager = gameManager.get();
  // The game manager may be gone first, and its events with it.
  if (manager == nullptr) return;
  manager->OnPause.RemoveListener(this, &AchievementsManager::UploadToSteam);
  manager->OnSceneSwitched.RemoveListener(this, &AchievementsManager::UploadToSteam);
}

// Does not check for repeats: each call sounds, logs and raises the event again. Callers guard it
// with their own `unlocked` flag.
void AchievementsManager::UnlockAchievement(const std::string& achievementID) {
  PlayAudioUnlockAchievement();
  engine::Log("CONQUISTA '" + achievementID + "' DESBLOQUEADA!");
  OnAchievementUnlocked.Invoke(achievementID);
}

void AchievementsManager::PlayAudioUnlockAchievement() {
  if (!enableAudio) {
    engine::Log("AUDIO DESATIVADO EM CONQUISTAS DESBLOQUEADAS", this);
    return;
  }
  // Silent on purpose, unlike the disabled option above, which leaves a log line.
  if (!allowPlayAchievementClip) return;
  ::GameManager::ModularGameManager* manager = gameManager.get();
  // Gives null without a game manager or when its audio manager is of another type; the sound is
  // then dropped, while the caller's log line and event still follow.
  auto* audio = manager != nullptr ? dynamic_cast<GlobalAudio::AudioManager*>(manager->AudioManager()) : nullptr;
  if (audio == nullptr || audio->UI().AudioSource() == nullptr) return;
  audio->UI().PlayAudioClipElement(&unlockedAchievementClip, false);
}

void AchievementsManager::AddStats(const std::string& statsId, int /*progressValue*/) {
  engine::Log("ADICIONADO PROGRESS EM '" + statsId + "'!");
}

std::vector<BaseAchievementElement*> AchievementsManager::KnownAchievements() const {
  std::vector<BaseAchievementElement*> known;
  for (const auto& element : achievementsList) {
    if (BaseAchievementElement* e = element.get()) known.push_back(e);
  }
  for (BaseAchievementElement* e : engine::FindObjectsOfType<BaseAchievementElement>(true)) {
    // Manager() is null for an element not yet initialised, so such an element counts only if it
    // was collected. With A and B in the list and A, B and C loaded, C is added if it was
    // initialised through this manager.
    if (e->Manager() == this && std::find(known.begin(), known.end(), e) == known.end()) known.push_back(e);
  }
  return known;
}

void AchievementsManager::ResetAllAchievements() {
  // ResetData is virtual, so progress counts go too. The elements stay initialised and can unlock
  // again in the same session.
  for (BaseAchievementElement* element : KnownAchievements()) element->ResetData();
  engine::Log("Todas as conquistas foram resetadas (somente debug).");
}

void AchievementsManager::Reflect(engine::TypeBuilder<AchievementsManager>& t) {
  t.Base<engine::Behaviour>();
  t.Field("rootAchievements", &AchievementsManager::rootAchievements);
  t.Field("unlockedAchievementClip", &AchievementsManager::unlockedAchievementClip);
  t.Field("enableAudio", &AchievementsManager::enableAudio);
  t.Field("playAudioDebug", &AchievementsManager::playAudioDebug);
  t.Field("addProgressClip", &AchievementsManager::addProgressClip);
  t.Operation("ResetAllAchievements", &AchievementsManager::ResetAllAchievements);
  t.Operation("UploadToSteam", &AchievementsManager::UploadToSteam);
}

}  // namespace Achievements
