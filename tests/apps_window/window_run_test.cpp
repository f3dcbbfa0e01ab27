// The program in its window under the X server, checked by rule on its screenshots: the main
// menu's first picture, a level at 3 s (its environment's sky in the top rows, its haze below the
// horizon beside the course, the chair near the lower centre), the picture after a finish, and a
// house ad over the level. Plus a person's keys and controller through SDL driving the chair, in
// process. The screenshots stay in the build folder for people to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app_test.h"
#include "engine/core/transform.h"
#include "engine/image/image.h"
#include "engine/input/input_service.h"
#include "game_types.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/game_session.h"
#include "runner/play_runner.h"
#include "window_run.h"

namespace {

using namespace apps_test;
using engine::Color;

std::filesystem::path Shot(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(WHEELCHAIR_BUILD_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return folder / name;
}

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

Color ColourOf(const Json& asset, const std::string& property) {
  for (const Json& c : asset["fields"]["colors"]) {
    if (c["name"] == property) return {c["value"][0].get<float>(), c["value"][1].get<float>(), c["value"][2].get<float>(), 1};
  }
  return Color::black();
}

Json ReadJson(const std::filesystem::path& file) { return Json::parse(ReadText(file)); }

// The zenith and horizon colours of an environment asset's sky material.
std::pair<Color, Color> SkyOf(const std::string& environment) {
  const std::filesystem::path content = WHEELCHAIR_SOURCE_CONTENT_DIR;
  const Json look = ReadJson(content / environment);
  const Json sky = ReadJson(content / look["fields"]["skyboxMaterial"]["path"].get<std::string>());
  return {ColourOf(sky, "_SkyTint"), ColourOf(sky, "_HorizonColor")};
}

class WindowRunTest : public AppTest {
 protected:
  engine::Image Screenshot(const std::vector<std::string>& args, const std::filesystem::path& file) {
    std::vector<std::string> all = {"--window", "640x360", "--screenshot", file.string(), "--exit-after-screenshot"};
    all.insert(all.end(), args.begin(), args.end());
    const ProgramRun run = Play(all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Events("screenshot").size(), 1u) << run.err;
    auto picture = engine::ReadPng(file);
    EXPECT_TRUE(picture.ok()) << picture.message();
    return picture.ok() ? std::move(picture).value() : engine::Image();
  }
};

TEST_F(WindowRunTest, TheMainMenuOpensUnderItsSky) {
  const engine::Image menu = Screenshot({"--at", "0"}, Shot("main_menu.png"));
  ASSERT_EQ(menu.width, 640);
  ASSERT_EQ(menu.height, 360);
  // The main menu's look: the default environment's sky fills the top of the picture.
  const auto [zenith, horizon] = SkyOf("environments/default.asset.json");
  const Color top = menu.Pixel(320, 2);
  EXPECT_LT(std::min(Distance(top, zenith), Distance(top, horizon)), Distance(zenith, horizon) + 0.05f);
}

TEST_F(WindowRunTest, ALevelAtThreeSecondsShowsItsSkyAndTheChair) {
  const engine::Image level =
      Screenshot({"--level", "0", "--autopilot", "--dt", "0.0166667", "--at", "3"}, Shot("level_01.png"));
  ASSERT_EQ(level.width, 640);
  const auto [zenith, horizon] = SkyOf("environments/level_01_easy.asset.json");
  // The top rows lie on the sky's gradient from horizon to zenith.
  for (int x : {20, 320, 620}) {
    const Color c = level.Pixel(x, 1);
    const float along = Distance(c, horizon) + Distance(c, zenith);
    EXPECT_LT(along, Distance(zenith, horizon) + 0.12f) << "column " << x;
  }
  // Beside the course, below the horizon, the view sinks into the horizon's haze as far
  // surfaces sink into the fog, not into a dark ground.
  for (int x : {10, 630}) EXPECT_LT(Distance(level.Pixel(x, 110), horizon), 0.15f) << "column " << x;
  // The chair's blue near the lower centre of the picture.
  const Json chair = ReadJson(std::filesystem::path(WHEELCHAIR_SOURCE_CONTENT_DIR) / "player/materials/chair.asset.json");
  const Color blue = ColourOf(chair, "_BaseColor");
  int chairPixels = 0;
  for (int y = 150; y < 300; ++y) {
    for (int x = 240; x < 400; ++x) {
      const Color c = level.Pixel(x, y);
      // Lit or in shade, the chair's blue dominates its red.
      if (c.b > c.r * 1.6f && c.b > 0.12f && std::fabs((c.g / (c.b + 1e-3f)) - blue.g / blue.b) < 0.35f) ++chairPixels;
    }
  }
  EXPECT_GT(chairPixels, 150);
}

TEST_F(WindowRunTest, ThePictureAfterAFinishIsWritten) {
  // Holding W crosses the strip's finish in a little over 8 s; the picture a second later.
  const std::string replay = Replay("hold.jsonl", {R"({"t":0,"press":"<Keyboard>/w"})"});
  const engine::Image result = Screenshot(
      {"--content", Strip(), "--level", "0", "--input", replay, "--dt", "0.0166667", "--at", "11"}, Shot("strip_result.png"));
  EXPECT_EQ(result.width, 640);
}

// "#RRGGBB" as a colour.
Color HexColour(const std::string& hex) {
  const auto channel = [&hex](int i) { return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
  return {channel(0), channel(1), channel(2), 1};
}

TEST_F(WindowRunTest, AHouseAdCoversThePictureWithItsCloseButtonInTheCorner) {
  // A window has house ads unless told otherwise. Off the course three times (a fall every few
  // seconds): the third death shows the first house ad; 3 s later its close button has replaced
  // the countdown. The run's first second goes to the menus' clicks.
  const std::string replay =
      Replay("off.jsonl", {R"({"t":0.2,"press":"<Keyboard>/w"})", R"({"t":1.0,"press":"<Keyboard>/d"})"});
  const engine::Image ad = Screenshot(
      {"--level", "0", "--input", replay, "--dt", "0.05", "--at", "16.5"}, Shot("house_ad.png"));
  ASSERT_EQ(ad.width, 640);
  const Json houseAds = ReadJson(std::filesystem::path(WHEELCHAIR_SOURCE_CONTENT_DIR) / "ads/house_ads.asset.json");
  const Color ground = HexColour(houseAds["fields"]["ads"][0]["backgroundColor"]);
  const Color button = HexColour(houseAds["fields"]["buttonColor"]);
  int groundPixels = 0;
  for (int y = 0; y < ad.height; y += 4) {
    for (int x = 0; x < ad.width; x += 4) groundPixels += Distance(ad.Pixel(x, y), ground) < 0.03f ? 1 : 0;
  }
  // The ad's ground everywhere but its picture, texts and button: no level shows through.
  EXPECT_GT(groundPixels, (ad.width / 4) * (ad.height / 4) * 8 / 10);
  // The close button sits in the top-right corner (beside its text).
  EXPECT_LT(Distance(ad.Pixel(546, 18), button), 0.03f);
  EXPECT_LT(Distance(ad.Pixel(20, 340), ground), 0.03f);
}

// The program loads its window from the module beside it: without the module, or with a file
// that is not one, the run stops with the reason before the game starts, and headless runs
// still play.
TEST_F(WindowRunTest, AProgramWithoutItsWindowModuleSaysSoAndStops) {
  // A program of its own in a folder of the build (a hard link where the file system allows).
  const std::filesystem::path folder = std::filesystem::path(WHEELCHAIR_BUILD_DIR) / "lone_program";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path program = folder / "wheelchair";
  std::error_code linked;
  std::filesystem::create_hard_link(WHEELCHAIR_BINARY, program, linked);
  if (linked) std::filesystem::copy_file(WHEELCHAIR_BINARY, program);
  const std::vector<std::string> windowed = {"--data-dir", data().string(), "--window", "320x180", "--level", "0",
                                             "--autopilot", "--max-seconds", "1"};
  for (const bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "a broken module" : "no module");
    if (broken) WriteLines(folder / "wheelchair-window.so", {"not a library"});
    const ProgramRun run = RunWheelchair(windowed, work(), program);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the window cannot be opened: the window module '" + (folder / "wheelchair-window.so").string() +
                           "' cannot be loaded"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(run.Events("screen").empty());
  }
  const ProgramRun headless =
      RunWheelchair({"--data-dir", data().string(), "--headless", "--level", "0", "--max-seconds", "1"}, work(), program);
  EXPECT_EQ(headless.exitCode, 3) << headless.err;
  std::filesystem::remove_all(folder);
}

// In process: a person's keys and controller, pushed into SDL's queue, drive the chair.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override { wheelchair::RegisterGameTypes(); }
  testing_support::TempFolder data_;
};

float ChairZ() {
  const auto* player = PlayerRefTenLevels::instance.get();
  return player != nullptr ? player->transform().position().z : 0.0f;
}

TEST_F(WindowInputTest, SdlKeysAndControllerEventsDriveTheChair) {
  for (const bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "controller" : "keyboard");
    wheelchair::GameSession session({WHEELCHAIR_SOURCE_CONTENT_DIR, data_.path(), 0});
    wheelchair::WindowPlan plan;
    plan.width = 320;
    plan.height = 180;
    plan.hidden = true;
    plan.fixedFrameTime = true;
    auto window = wheelchair::WindowRun::Open(session, plan);
    ASSERT_TRUE(window.ok()) << window.message();
    ASSERT_FALSE(session.Start().has_value());
    std::string error;
    ASSERT_TRUE(window.value()->Begin(error)) << error;
    wheelchair::PlayPlan play;
    play.level = 0;
    play.driver = wheelchair::Driver::Person;
    play.maxSeconds = 6.0;
    wheelchair::PlayRunner runner(session, play, nullptr);
    int index = -1;
    if (pad) {
      index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
      ASSERT_GE(index, 0) << SDL_GetError();
      if (!SDL_IsGameController(index)) {
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof(guid));
        const std::string mapping = std::string(guid) + ",Test Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,lefttrigger:a4,righttrigger:a5,";
        ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0);
      }
    }
    // Two seconds on the spawn, then the forward control held through SDL's queue.
    int frame = 0;
    float startZ = 0.0f;
    ASSERT_TRUE(runner.Start());
    const auto step = [&] {
      window.value()->Pump();
      return runner.Step(1.0f / 60.0f);
    };
    while (frame < 120 && step()) ++frame;
    startZ = ChairZ();
    SDL_Event e{};
    if (pad) {
      e.type = SDL_CONTROLLERAXISMOTION;
      e.caxis.which = SDL_JoystickGetDeviceInstanceID(index);
      e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      e.caxis.value = 32767;
    } else {
      e.type = SDL_KEYDOWN;
      e.key.state = SDL_PRESSED;
      e.key.keysym.scancode = SDL_SCANCODE_W;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    while (frame < 300 && step()) ++frame;
    EXPECT_GT(ChairZ() - startZ, 2.0f) << "from " << startZ << " to " << ChairZ();
    runner.Finish();
    if (pad) SDL_JoystickDetachVirtual(index);
  }
}

}  // namespace
