// The player camera through whole levels driven by the autopilot: on every frame that shows the
// chair (the loading screen hides the frames of a level load), the chair lies inside the main
// camera's view.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "core/manager/modular_game_manager.h"
#include "game_types.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/game_session.h"
#include "runner/play_runner.h"
#include "runtime_fixture.h"

namespace {

TEST(CameraViewTest, TheCameraKeepsTheChairInViewThroughEveryLevel) {
  wheelchair::RegisterGameTypes();
  for (int level = 0; level < 10; ++level) {
    testing_support::TempFolder data;
    wheelchair::GameSession session({WHEELCHAIR_SOURCE_CONTENT_DIR, data.path(), 0});
    ASSERT_FALSE(session.Start().has_value());
    wheelchair::PlayPlan plan;
    plan.level = level;
    plan.maxSeconds = 300.0;
    wheelchair::PlayRunner runner(session, plan, nullptr);
    ASSERT_TRUE(runner.Start());
    int watched = 0;
    while (runner.Step()) {
      const PlayerRefTenLevels* chair = PlayerRefTenLevels::instance.get();
      if (chair == nullptr || session.manager()->SceneLoader().IsLoadingScene()) continue;
      const engine::Camera* camera = engine::Camera::main();
      ASSERT_NE(camera, nullptr) << "level " << level << ", frame " << session.runtime().time().frameCount;
      const engine::Vector3 at = chair->transform().position();
      ASSERT_TRUE(camera->IsInView(at)) << "level " << level << ", frame " << session.runtime().time().frameCount
                                        << ": the chair at (" << at.x << ", " << at.y << ", " << at.z
                                        << ") projects to (" << camera->WorldToViewportPoint(at).x << ", "
                                        << camera->WorldToViewportPoint(at).y << ", "
                                        << camera->WorldToViewportPoint(at).z << ")";
      ++watched;
    }
    const wheelchair::PlayResult result = runner.Finish();
    EXPECT_EQ(result.reason, "completed") << "level " << level;
    EXPECT_EQ(result.levelsCompleted, 1) << "level " << level;
    EXPECT_GT(watched, 600) << "level " << level;  // at least ten seconds of play
  }
}

}  // namespace
