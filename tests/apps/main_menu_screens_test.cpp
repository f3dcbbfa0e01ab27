// The game's screens as the main menu scene holds them: found and set up at start-up, the loading
// screen following level loads, the corrupted-save notice closing from its button, and one set
// of screens kept when the main menu loads again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/manager/modular_game_manager.h"
#include "core/save/corrupted_save_notice.h"
#include "engine/core/log.h"
#include "engine/ui/ui_driver.h"
#include "game_types.h"
#include "input/InputGetKeys.h"
#include "runner/game_session.h"
#include "runtime_fixture.h"
#include "ui/core/ui_manager_new.h"
#include "ui/notices/aviso_save_corrompido.h"
#include "ui/screens/main_loading_ui_screen.h"

namespace {

using NewUIManager::MainLoadingUIScreen;
using NewUIManager::UIManagerNew;

class MainMenuScreensTest : public ::testing::Test {
 protected:
  MainMenuScreensTest() {
    wheelchair::RegisterGameTypes();
    engine::AddLogSink(log);
    session = std::make_unique<wheelchair::GameSession>(
        wheelchair::SessionSettings{WHEELCHAIR_SOURCE_CONTENT_DIR, data.path(), 0});
  }
  ~MainMenuScreensTest() override {
    session.reset();
    engine::RemoveLogSink(log);
  }
  GameManager::ModularGameManager& manager() { return *session->manager(); }
  bool LoadAndWait(int scene) {
    manager().SceneLoader().LoadScene(scene);
    return driver().RunUntil([&] { return !manager().SceneLoader().IsLoadingScene(); }, 20.0);
  }
  engine::HeadlessDriver& driver() {
    if (!driver_) driver_ = std::make_unique<engine::HeadlessDriver>(session->runtime(), 1.0f / 60.0f);
    return *driver_;
  }
  std::vector<MainLoadingUIScreen*> LoadingScreens() const {
    std::vector<MainLoadingUIScreen*> out;
    for (const auto& s : UIManagerNew::instance->allScreens) {
      if (auto* loading = dynamic_cast<MainLoadingUIScreen*>(s.get())) out.push_back(loading);
    }
    return out;
  }

  testing_support::TempFolder data;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  std::unique_ptr<wheelchair::GameSession> session;

 private:
  std::unique_ptr<engine::HeadlessDriver> driver_;
};

TEST_F(MainMenuScreensTest, TheStartUpFindsTheScreensAndTheLoaderShowsTheLoadingScreen) {
  ASSERT_FALSE(session->Start().has_value());
  driver().Step();  // the start hooks
  for (const engine::LogEntry& e : log->entries) {
    EXPECT_EQ(e.text.find("UIManager ausente"), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("UIManager não referenciado"), std::string::npos) << e.text;
  }
  ASSERT_TRUE(UIManagerNew::instance);
  EXPECT_EQ(manager().UIManager(), UIManagerNew::instance.get());
  const std::vector<MainLoadingUIScreen*> loading = LoadingScreens();
  ASSERT_EQ(loading.size(), 1u);
  EXPECT_EQ(manager().SceneLoader().MainLoadingUIScreen(), loading[0]);
  EXPECT_FALSE(loading[0]->IsVisible());

  manager().SceneLoader().LoadScene(1);
  engine::ui::UiDriver ui(session->runtime());
  EXPECT_TRUE(ui.IsVisible("LoadingRoot/ProgressBar"));
  driver().Step(3);
  ASSERT_TRUE(ui.Text("LoadingRoot/Title").ok());
  EXPECT_EQ(ui.Text("LoadingRoot/Title").value(), "Loading...");
  EXPECT_NE(ui.Text("LoadingRoot/Percent").value(), "0%");
  // The loading screen is authored with the gameplay map: only Global is on while it shows.
  EXPECT_TRUE(InputGetKeys::Global().Get()->enabled());
  EXPECT_FALSE(InputGetKeys::UI().Get()->enabled());
  EXPECT_FALSE(InputGetKeys::WheelchairFreeMove().Get()->enabled());
  ASSERT_TRUE(driver().RunUntil([&] { return !manager().SceneLoader().IsLoadingScene(); }, 20.0));
  EXPECT_FALSE(loading[0]->IsVisible());
  EXPECT_EQ(ui.Text("LoadingRoot/Percent").value(), "100%");
  // A bare scene load (no game mode hides the menus) gives the map back to the main menu beneath.
  EXPECT_TRUE(UIManagerNew::instance->MainMenuUIScreen()->IsVisible());
  EXPECT_TRUE(InputGetKeys::UI().Get()->enabled());
  EXPECT_FALSE(InputGetKeys::Global().Get()->enabled());
}

TEST_F(MainMenuScreensTest, TheCorruptedSaveNoticeClosesFromItsButton) {
  ASSERT_FALSE(session->Start().has_value());
  driver().Step();
  PersonalizedWarnings::AvisoSaveCorrompido* notice = PersonalizedWarnings::AvisoSaveCorrompido::instance.get();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(GameManager::SaveManager::CorruptedSaveNotice::Current(), notice);
  engine::ui::UiDriver ui(session->runtime());
  EXPECT_FALSE(ui.IsVisible("CorruptedSaveNotice/Panel"));
  notice->Show();
  ui.Step(2);  // the button's start hook and its font
  EXPECT_TRUE(ui.IsVisible("CorruptedSaveNotice/Panel"));
  EXPECT_EQ(ui.Text("CorruptedSaveNotice/Panel/Close").value(), "Close");
  EXPECT_EQ(ui.Text("CorruptedSaveNotice/Panel/Title").value(), "Saved data repaired");
  ASSERT_TRUE(ui.Click("CorruptedSaveNotice/Panel/Close").ok());
  EXPECT_FALSE(ui.IsVisible("CorruptedSaveNotice/Panel"));
}

TEST_F(MainMenuScreensTest, LoadingTheMainMenuAgainKeepsOneSetOfScreens) {
  ASSERT_FALSE(session->Start().has_value());
  driver().Step();
  UIManagerNew* first = UIManagerNew::instance.get();
  MainLoadingUIScreen* loading = LoadingScreens().at(0);
  ASSERT_TRUE(LoadAndWait(1));
  log->Clear();
  ASSERT_TRUE(LoadAndWait(0));
  // The second game manager and the second screen manager destroy their own objects; the second
  // notice goes with the screen manager's object before it wakes.
  EXPECT_EQ(log->Count("<color=red>Mais de uma instancia do GameManager. Destruindo essa</color>"), 2);
  EXPECT_EQ(GameManager::SaveManager::CorruptedSaveNotice::Current(), PersonalizedWarnings::AvisoSaveCorrompido::instance.get());
  EXPECT_EQ(UIManagerNew::instance.get(), first);
  EXPECT_EQ(manager().SceneLoader().MainLoadingUIScreen(), loading);
  EXPECT_EQ(engine::FindObjectsOfType<UIManagerNew>(true).size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<MainLoadingUIScreen>(true).size(), 1u);
  ASSERT_TRUE(LoadAndWait(2));
}

}  // namespace
