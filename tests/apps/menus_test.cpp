// The main menu as the game's content holds it, played in process through the UI driver's
// clicks: the start-up notices and what dismissing them for good leaves for the next start, the
// language picker (the choice at start-up, and a switch that changes every text on the screen),
// the start screen's links and exit, the game-mode carousel, and the lobby's records and locks
// after a level was played.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "core/manager/modular_game_manager.h"
#include "core/save/save_manager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/localization/localization_service.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_driver.h"
#include "game_types.h"
#include "runner/game_session.h"
#include "runner/play_runner.h"
#include "runtime_fixture.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/ui_manager_new.h"
#include "ui/main_menu/start_menu_ui_screen.h"
#include "start_up_notices.h"
#include "wheelchair_run.h"

namespace {

using apps_test::Json;
using GameManager::SaveManager::SaveManager;
using GameManager::TenLevelsManager::ETenLevelsDifficulty;

constexpr const char* kSafety = apps_test::kSafetyNotice;
constexpr const char* kNotice = apps_test::kNoticeDialog;

Json ReadContentJson(const std::string& path) {
  return Json::parse(apps_test::ReadText(std::filesystem::path(WHEELCHAIR_SOURCE_CONTENT_DIR) / path));
}

class MenusTest : public ::testing::Test {
 protected:
  MenusTest() {
    wheelchair::RegisterGameTypes();
    engine::AddLogSink(log);
  }
  ~MenusTest() override {
    ui_.reset();
    session_.reset();
    engine::RemoveLogSink(log);
  }

  // A start of the game on this test's data folder (a second call is a restart). `before` runs
  // on the new session before its main menu loads.
  void StartGame(const std::function<void(wheelchair::GameSession&)>& before = {}) {
    ui_.reset();
    session_.reset();
    session_ = std::make_unique<wheelchair::GameSession>(wheelchair::SessionSettings{WHEELCHAIR_SOURCE_CONTENT_DIR, data_.path(), 0});
    if (before) before(*session_);
    ASSERT_FALSE(session_->Start().has_value());
    ui_ = std::make_unique<engine::ui::UiDriver>(session_->runtime());
    ui_->Step(2);  // the start hooks, the buttons' texts
  }
  engine::ui::UiDriver& ui() { return *ui_; }
  wheelchair::GameSession& session() { return *session_; }
  GameManager::TenLevelsManager::TenLevelsGameMode& mode() { return *session_->mode(); }

  void ClickOk(const std::string& path) {
    const engine::Status clicked = ui().Click(path);
    ASSERT_TRUE(clicked.ok()) << path << ": " << clicked.message();
  }
  std::string Text(const std::string& path) {
    auto text = ui().Text(path);
    return text ? text.value() : "<" + text.message() + ">";
  }
  // The start-up notices closed as a player closes them for this run.
  void CloseNotices() {
    const engine::Status closed = apps_test::CloseStartUpNotices(ui());
    ASSERT_TRUE(closed.ok()) << closed.message();
  }
  // The title of the notice on display.
  std::string NoticeTitle() { return Text(std::string(kNotice) + "/Content/NoticeContent(Clone)/Title"); }

  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();

 private:
  testing_support::TempFolder data_;
  std::unique_ptr<wheelchair::GameSession> session_;
  std::unique_ptr<engine::ui::UiDriver> ui_;
};

TEST_F(MenusTest, ANoticeDismissedForGoodStaysAwayAtTheNextStartsAndTheNoticesButtonShowsItAgain) {
  StartGame();
  ASSERT_TRUE(ui().IsVisible(kSafety));
  ASSERT_TRUE(ui().IsVisible(kNotice));
  EXPECT_EQ(NoticeTitle(), "How to play");
  // The safety notice closed for this run only; the first notice for good, the second with OK.
  ClickOk(std::string(kSafety) + "/CloseButton");
  ClickOk(std::string(kNotice) + "/DontShowButton");
  EXPECT_EQ(NoticeTitle(), "Work in progress");
  ClickOk(std::string(kNotice) + "/OkButton");
  EXPECT_FALSE(ui().IsVisible(kNotice));
  EXPECT_TRUE(SaveManager::Load("Notice_DontShow_controls_v1", false));

  StartGame();
  // The safety notice is back; its definitive close keeps it away. Only the second notice shows.
  ASSERT_TRUE(ui().IsVisible(kSafety));
  ClickOk(std::string(kSafety) + "/DefinitiveCloseButton");
  ASSERT_TRUE(ui().IsVisible(kNotice));
  EXPECT_EQ(NoticeTitle(), "Work in progress");
  ClickOk(std::string(kNotice) + "/OkButton");
  EXPECT_FALSE(ui().IsVisible(kNotice));
  // The start screen's notices button shows them all, the one hidden for good included.
  ClickOk("MainMenu/Start/NoticesButton");
  EXPECT_EQ(NoticeTitle(), "How to play");
  ClickOk(std::string(kNotice) + "/OkButton");
  EXPECT_EQ(NoticeTitle(), "Work in progress");
  ClickOk(std::string(kNotice) + "/OkButton");
  EXPECT_FALSE(ui().IsVisible(kNotice));

  StartGame();
  EXPECT_FALSE(ui().IsVisible(kSafety));
  EXPECT_FALSE(SaveManager::Load("AvisoPathSeguranca_AlwaysShow_01", true));
  ASSERT_TRUE(ui().IsVisible(kNotice));
  EXPECT_EQ(NoticeTitle(), "Work in progress");
}

// English text -> Portuguese text, for every menu text that differs between the two.
std::map<std::string, std::string> Translations() {
  std::map<std::string, std::string> out;
  for (const char* table : {"Menu", "UI"}) {
    const Json en = ReadContentJson(std::string("localization/strings/") + table + "_en.asset.json");
    const Json pt = ReadContentJson(std::string("localization/strings/") + table + "_pt-BR.asset.json");
    for (const auto& [entry, text] : en["fields"]["entries"].items()) {
      const std::string portuguese = pt["fields"]["entries"][entry];
      if (portuguese != text.get<std::string>()) out[text.get<std::string>()] = portuguese;
    }
  }
  return out;
}

// The texts of the visible labels, by object path.
std::map<std::string, std::string> VisibleTexts() {
  std::map<std::string, std::string> out;
  for (engine::ui::Label* label : engine::FindObjectsOfType<engine::ui::Label>(false)) {
    if (label->gameObject().activeInHierarchy() && !label->text().empty()) {
      out[engine::ui::UiDriver::PathOf(label->gameObject())] = label->visibleText();
    }
  }
  return out;
}

TEST_F(MenusTest, TheLanguageSwitchChangesEveryVisibleTextAndIsKeptForTheNextStart) {
  StartGame();
  CloseNotices();
  ClickOk("MainMenu/Start/LanguageButton");
  ASSERT_TRUE(ui().IsVisible("MainMenu/Language/Panel"));
  const std::map<std::string, std::string> english = VisibleTexts();
  const std::map<std::string, std::string> translations = Translations();
  ClickOk("Language/Panel/Option_pt-BR");
  const std::map<std::string, std::string> portuguese = VisibleTexts();
  int translated = 0;
  for (const auto& [path, text] : english) {
    const auto known = translations.find(text);
    if (known == translations.end()) continue;
    ++translated;
    EXPECT_EQ(portuguese.at(path), known->second) << path;
  }
  // The start screen's and the picker's texts: title, buttons, links.
  EXPECT_GE(translated, 8);
  EXPECT_EQ(engine::localization::CurrentLocalization().selectedLocale()->code(), "pt-BR");
  EXPECT_EQ(SaveManager::Load("selectedLocaleCode", std::string()), "pt-BR");

  StartGame();
  EXPECT_EQ(Text("MainMenu/Start/PlayButton"), "Jogar");
}

TEST_F(MenusTest, TheLanguageAtStartIsTheStoredOneElseTheDevicesElseTheFirstOffered) {
  struct Case {
    const char* systemLanguage;
    const char* stored;  // empty: nothing stored
    const char* chosen;
  };
  for (const Case& c : {Case{"Portuguese", "", "pt-BR"}, Case{"English", "", "en"}, Case{"Klingon", "", "pt-BR"},
                        Case{"Portuguese", "en", "en"}, Case{"English", "xx", "pt-BR"}}) {
    SCOPED_TRACE(std::string(c.systemLanguage) + " / stored '" + c.stored + "'");
    StartGame([&c](wheelchair::GameSession& s) {
      s.runtime().application().systemLanguage = c.systemLanguage;
      if (*c.stored != '\0') {
        ASSERT_TRUE(SaveManager::Save("selectedLocaleCode", std::string(c.stored)));
      } else {
        SaveManager::DeleteKey("selectedLocaleCode");
      }
    });
    EXPECT_EQ(engine::localization::CurrentLocalization().selectedLocale()->code(), c.chosen);
    // The choice is stored at every start, an unknown code replaced.
    EXPECT_EQ(SaveManager::Load("selectedLocaleCode", std::string()), c.chosen);
  }
}

TEST_F(MenusTest, TheStartScreenOpensItsWebLinksAndQuits) {
  StartGame();
  CloseNotices();
  const Json menu = ReadContentJson("scenes/main_menu.scene.json");
  const std::string text = menu.dump();
  ClickOk("MainMenu/Start/InstagramButton");
  ClickOk("MainMenu/Start/StoreButton");
  const std::vector<std::string>& opened = session().runtime().application().openedLinks;
  ASSERT_EQ(opened.size(), 2u);
  for (const std::string& url : opened) {
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_NE(text.find("\"" + url + "\""), std::string::npos) << url << " is not the content's";
  }
  // Only web addresses are opened: anything else is refused and reaches no link opener.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a b", "ftp://example.org"}) {
    NewUIManager::StartMenuUIScreen::LinkButton link;
    link.url = url;
    EXPECT_FALSE(link.OpenUrl()) << url;
  }
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_FALSE(session().runtime().application().quitRequested);
  ClickOk("MainMenu/Start/ExitButton");
  EXPECT_TRUE(session().runtime().application().quitRequested);
}

TEST_F(MenusTest, TheModeCarouselSelectsTheCentredModeAndAPlaceholderCannotBeEntered) {
  StartGame();
  CloseNotices();
  GameManager::ModularGameManager& manager = *session().manager();
  manager.SetGameModeEnum(GameManager::EGameMode::None);
  ClickOk("MainMenu/Start/PlayButton");
  ASSERT_TRUE(ui().IsVisible("MainMenu/GameModes/Carousel"));
  // The centred card's mode is selected as soon as the screen shows, before any button.
  EXPECT_EQ(manager.GetGameModeEnum(), GameManager::EGameMode::TenLevels);
  EXPECT_EQ(Text("GameModes/Index"), "1");
  EXPECT_EQ(Text("GameModes/Title"), "Ten Levels");
  ASSERT_TRUE(ui().SnapCarousel("GameModes/Carousel", 1).ok());
  ui().Step();
  EXPECT_EQ(Text("GameModes/Title"), "Coming soon");
  EXPECT_EQ(Text("GameModes/Index"), "2");
  EXPECT_FALSE(ui().IsVisible("GameModes/EnterButton"));
  EXPECT_EQ(manager.GetGameModeEnum(), GameManager::EGameMode::TenLevels);
  ASSERT_TRUE(ui().SnapCarousel("GameModes/Carousel", 0).ok());
  ui().Step();
  ClickOk("GameModes/EnterButton");
  EXPECT_TRUE(ui().IsVisible("MainMenu/Lobby/PlayButton"));
  // Back twice: the screens the way came, then the start screen.
  ClickOk("Lobby/BackButton");
  EXPECT_TRUE(ui().IsVisible("MainMenu/GameModes/Carousel"));
  ClickOk("GameModes/BackButton");
  EXPECT_TRUE(ui().IsVisible("MainMenu/Start/PlayButton"));
}

TEST_F(MenusTest, TheLobbyShowsTheRecordsAndLocksOfEachDifficulty) {
  StartGame();
  // The first level's run earned a C on Easy: Easy accepts it, Hard does not.
  GameManager::TenLevelsManager::ScoreData record;
  record.m_Score = 87.5f;
  record.m_GradeEnum = GameManager::TenLevelsManager::EGrade::C;
  record.m_Stats.timeCompleted = 61.5f;
  *mode().MainLevelsSetupList()[0].GetRecord(ETenLevelsDifficulty::Easy) = record;
  CloseNotices();
  ClickOk("MainMenu/Start/PlayButton");
  ClickOk("GameModes/EnterButton");
  ASSERT_TRUE(ui().IsVisible("MainMenu/Lobby/Levels"));
  const auto row = [](int sceneId, const std::string& part) { return "Lobby/Levels/Content/" + std::to_string(sceneId) + "/" + part; };
  EXPECT_EQ(Text(row(1, "Number")), "1");
  EXPECT_EQ(Text(row(1, "Time")), "01:01.50");
  EXPECT_EQ(Text(row(1, "Badge/Grade")), "C");
  EXPECT_EQ(Text(row(1, "Badge/Score")), "87.5");
  EXPECT_FALSE(ui().IsVisible(row(1, "Lock")));
  EXPECT_FALSE(ui().IsVisible(row(2, "Lock")));
  EXPECT_TRUE(ui().IsVisible(row(3, "Lock")));
  // A level without a record.
  EXPECT_EQ(Text(row(2, "Time")), "00:00.00");
  EXPECT_EQ(Text(row(2, "Badge/Grade")), "--");
  EXPECT_EQ(Text(row(2, "Badge/Score")), "0");
  // The difficulty's overall grade on its card: 87.5 over ten levels.
  EXPECT_EQ(Text("Difficulties/Easy/Badge/Score"), "8.75");
  EXPECT_EQ(Text("Difficulties/Easy/Badge/Grade"), "F");

  ClickOk("Difficulties/Hard");
  EXPECT_EQ(mode().CurrentDifficulty(), ETenLevelsDifficulty::Hard);
  EXPECT_EQ(Text(row(1, "Badge/Grade")), "--");
  EXPECT_TRUE(ui().IsVisible(row(2, "Lock")));
  // A locked row cannot be chosen: the play button starts the first level, on Hard.
  ClickOk("Lobby/Levels/Content/2");
  ClickOk("Lobby/PlayButton");
  ASSERT_TRUE(ui().frames().RunUntil([&] { return !session().manager()->SceneLoader().IsLoadingScene(); }, 20.0));
  EXPECT_EQ(mode().CurrentIndex(), 0);
  EXPECT_EQ(mode().CurrentDifficulty(), ETenLevelsDifficulty::Hard);
}

TEST_F(MenusTest, ARunsRecordAndTheLevelItOpensShowInTheLobbyBackFromTheLevel) {
  StartGame();
  wheelchair::PlayPlan plan;
  plan.level = 0;
  plan.frameSeconds = 0.05f;
  plan.maxSeconds = 120.0;
  wheelchair::PlayResult result;
  {
    wheelchair::PlayRunner runner(session(), plan, nullptr);
    result = runner.Run();
  }
  ASSERT_EQ(result.exitCode, 0) << result.message;
  const GameManager::TenLevelsManager::ScoreData record = mode().GetLevelRecord(0, ETenLevelsDifficulty::Easy);
  ASSERT_FALSE(record.IsEmpty());
  // Back to the main menu, and into the lobby again.
  mode().ExitGame();
  ASSERT_TRUE(ui().frames().RunUntil([&] { return !session().manager()->SceneLoader().IsLoadingScene(); }, 20.0));
  ui().Step(2);
  ASSERT_TRUE(ui().IsVisible("MainMenu/Start/PlayButton"));
  ClickOk("MainMenu/Start/PlayButton");
  ClickOk("GameModes/EnterButton");
  EXPECT_EQ(Text("Lobby/Levels/Content/1/Time"), record.m_Stats.GetTimeString());
  EXPECT_EQ(Text("Lobby/Levels/Content/1/Badge/Grade"), record.GradeString());
  EXPECT_FALSE(ui().IsVisible("Lobby/Levels/Content/2/Lock"));
  EXPECT_TRUE(ui().IsVisible("Lobby/Levels/Content/3/Lock"));
}

}  // namespace
