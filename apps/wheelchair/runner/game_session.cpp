/*
 * Sets up one run of the game, from singletons and saves to a loaded main menu, and takes it down
 * again. The constructor resets the statics, installs the save package and creates the seeded
 * runtime; Start then configures the runtime's services and loads build index 0, stopping at the
 * first problem and returning its text. The manager lookups at the end read static instances that
 * the menu scene provides, so they are of use only after Start. On the way down the save package
 * outlives the runtime.
 */
#include "runner/game_session.h"

#include "achievements/core/achievements_manager.h"
#include "core/manager/modular_game_manager.h"
#include "core/save/save_package_slot.h"
#include "engine/ads/ads_service.h"
#include "engine/ads/house_ads_provider.h"
#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/input/input_service.h"
#include "engine/localization/localization_service.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/build_settings.h"
#include "input/InputContent.h"
#include "input/InputGetKeys.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/screens/ui_manager_old.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace wheelchair {

namespace {

// The main menu's build index: the scene that holds the persistent game manager.
constexpr int kMainMenuScene = 0;
// The legacy flow's build list: its main menu first, then the levels in play order.
constexpr const char* kLegacyBuildList = "legacy.build.json";
constexpr const char* kQualityLevels = "render/quality.asset.json";
// The offline house ads, when the run has them.
constexpr const char* kHouseAds = "ads/house_ads.asset.json";

// Keeps the first error logged while it is installed.
class FirstErrorSink final : public engine::LogSink {
 public:
  FirstErrorSink() : LogSink(engine::LogLevel::Error) {}
  void Write(const engine::LogEntry& entry) override {
    // Only the first error is kept, since later ones are often mere results of it.
    if (entry.level == engine::LogLevel::Error && first.empty()) first = entry.text;
  }
  std::string first;
};

}  // namespace

GameSession::GameSession(SessionSettings settings) : settings_(std::move(settings)) {
  // A fresh start for the game's singletons (a process may run several sessions, benchmarks do).
  engine::ResetStatics();
  // The save manager gets a bare pointer while package_ stays the owner. It is set before the
  // runtime exists, so that whatever the runtime runs finds the saves in place.
  package_ = std::make_unique<engine::save::SavePackage>(SaveSettingsFor(settings_.dataFolder));
  GameManager::SaveManager::UseSavePackage(package_.get());
  runtime_ = std::make_unique<engine::Runtime>();
  runtime_->random().Seed(settings_.seed);
}

// The order matters: the quit hooks and the runtime's destruction may still write saves, so the
// package stays installed until both are done. The pointer is withdrawn before package_ itself is
// freed, which happens after this body, and the statics are reset last for the next session in the
// process.
GameSession::~GameSession() {
  if (runtime_) runtime_->Quit();
  runtime_.reset();
  GameManager::SaveManager::UseSavePackage(nullptr);
  engine::ResetStatics();
}

void GameSession::End() {
  // runtime_ is kept, so if the destructor runs later it calls Quit a second time before freeing
  // it.
  runtime_->Quit();
  runtime_->TearDownWorld();
}

engine::save::SaveSettings GameSession::SaveSettingsFor(const std::filesystem::path& dataFolder) {
  return engine::save::SaveSettings{dataFolder, "SaveFile.kvq", "Preferences.json", {}};
}

engine::input::InputSystem& GameSession::input() { return engine::input::InputOf(*runtime_); }

std::optional<std::string> GameSession::Start() {
  engine::SceneService& scenes = runtime_->Service<engine::SceneService>();
  if (engine::Status used = scenes.UseContent(settings_.contentFolder); !used) return used.message();
  if (settings_.legacy) {
    engine::Result<engine::BuildSettings> legacy = engine::ReadBuildSettings(settings_.contentFolder, kLegacyBuildList);
    if (!legacy) return std::string(kLegacyBuildList) + ": " + legacy.message();
    scenes.UseBuildSettings(std::move(legacy).value());
  }
  // A list of 1 is the menu alone with no level to play, so 2 is the least accepted.
  if (scenes.sceneCountInBuildSettings() < 2) {
    return std::string(engine::kBuildSettingsFile) + ": the build lists " +
           std::to_string(scenes.sceneCountInBuildSettings()) +
           " scene(s); the game needs the main menu first and at least one level after it";
  }
  if (engine::Status localized = runtime_->Service<engine::localization::LocalizationService>().Initialize(); !localized) {
    return localized.message();
  }
  InputContent::SetContentFolder(settings_.contentFolder);
  // The graphics settings: the quality levels and their render pipelines.
  if (std::filesystem::exists(settings_.contentFolder / kQualityLevels)) {
    // The file is optional: without it the quality settings are left alone, but one that exists
    // and cannot be read fails the start.
    engine::QualityLevels* quality = engine::Resources::Load<engine::QualityLevels>(kQualityLevels);
    if (quality == nullptr) return std::string("the quality levels in '") + kQualityLevels + "' cannot be read";
    runtime_->Service<engine::QualitySettings>().Use(*quality);
  }
  if (settings_.ads == AdsMode::House) {
    auto* houseAds = engine::Resources::Load<engine::ads::HouseAdsSettings>(kHouseAds);
    if (houseAds == nullptr) return std::string("the house ads in '") + kHouseAds + "' cannot be read";
    engine::ads::HouseAdsOptions options;
    options.closeItself = settings_.adsCloseThemselves;
    runtime_->Service<engine::ads::AdsService>().SetProvider(
        std::make_unique<engine::ads::HouseAdsProvider>(*houseAds, options));
  }
  engine::audio::AudioService& audio = runtime_->Service<engine::audio::AudioService>();
  audio.SetContentRoot(settings_.contentFolder);
  // Headless, nobody hears the game: its sources play on, unmixed.
  if (engine::audio::NullAudioBackend* output = audio.nullBackend()) output->SetOutputLimit(0);
  input().AddVirtualDevices();

  // Listens only during the scene load, so that Start can return the logged cause instead of a
  // bare failure; the shared pointer keeps the text readable after the sink is removed.
  auto errors = std::make_shared<FirstErrorSink>();
  engine::AddLogSink(errors);
  const bool loaded = scenes.LoadScene(kMainMenuScene);
  engine::RemoveLogSink(errors);
  if (!loaded) return errors->first.empty() ? std::string("the main menu scene cannot be loaded") : errors->first;
  // Without its input actions nobody could drive the chair.
  if (!InputGetKeys::Maps) {
    return errors->first.empty() ? std::string("the game's input actions cannot be read") : errors->first;
  }
  // The legacy flow ends inside this block: its two managers are required in place of the
  // ModularGameManager, whose absence must not fail it.
  if (settings_.legacy) {
    if (!OldGameManager::GameManagerOld::instance) return std::string("the legacy main menu holds no GameManagerOld");
    if (!OldUIManager::UIManagerOld::instance) return std::string("the legacy main menu holds no UIManagerOld");
    return std::nullopt;
  }
  if (manager() == nullptr) return std::string("the main menu scene holds no ModularGameManager");
  if (mode() == nullptr) return std::string("the game manager has no ten-levels mode (its tenLevels field)");
  return std::nullopt;
}

GameManager::ModularGameManager* GameSession::manager() const {
  return GameManager::ModularGameManager::instance.get();
}

Achievements::AchievementsManager* GameSession::achievements() const {
  return Achievements::AchievementsManager::instance.get();
}

engine::ads::HouseAdsProvider* GameSession::houseAds() const {
  auto* ads = runtime_->FindService<engine::ads::AdsService>();
  return ads != nullptr ? ads->providerAs<engine::ads::HouseAdsProvider>() : nullptr;
}

GameManager::TenLevelsManager::TenLevelsGameMode* GameSession::mode() const {
  GameManager::ModularGameManager* gm = manager();
  if (gm == nullptr) return nullptr;
  // Null both when the field is empty and when it holds a mode of another type, which is why
  // Start's message names the field.
  return dynamic_cast<GameManager::TenLevelsManager::TenLevelsGameMode*>(gm->tenLevels.get());
}

}  // namespace wheelchair
