// Frames in the window under the X server on Mesa's software renderer: the game's own frame
// (CPU time of game and engine), the time spent rendering it (drawing and reading nothing back,
// glFinish included so the software renderer's work counts) and the frames per second both give,
// for the main menu and the busiest level, at 1280x720 and 640x360.
// Run: xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_window_frame
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

#include "engine/core/static_reset.h"
#include "engine/graphics/frame_renderer.h"
#include "core/manager/modular_game_manager.h"
#include "game_types.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/game_session.h"
#include "runner/play_runner.h"
#include "runtime_fixture.h"
#include "window_run.h"

namespace {

// The level with the most objects in the shipped content (the last one).
constexpr int kBusiestLevel = 9;

void Frames(benchmark::State& state, bool level) {
  wheelchair::RegisterGameTypes();
  const int width = static_cast<int>(state.range(0));
  const int height = width * 9 / 16;
  testing_support::TempFolder data;
  wheelchair::GameSession session({WHEELCHAIR_SOURCE_CONTENT_DIR, data.path(), 0});
  wheelchair::WindowPlan plan;
  plan.width = width;
  plan.height = height;
  plan.fixedFrameTime = true;
  auto window = wheelchair::WindowRun::Open(session, plan);
  if (!window.ok()) {
    state.SkipWithError(window.message().c_str());
    return;
  }
  if (session.Start().has_value()) {
    state.SkipWithError("content");
    return;
  }
  std::string error;
  if (!window.value()->Begin(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  wheelchair::PlayPlan play;
  play.level = kBusiestLevel;
  wheelchair::PlayRunner runner(session, play, nullptr);
  if (level) {
    // The runner clicks its way through the menus into the level; then a second of driving.
    runner.Start();
    const auto inLevel = [&session] {
      return PlayerRefTenLevels::instance.get() != nullptr && !session.manager()->SceneLoader().IsLoadingScene();
    };
    for (int i = 0; i < 60 * 30 && !inLevel(); ++i) runner.Step();
    if (!inLevel()) {
      state.SkipWithError("the runner did not reach the level");
      return;
    }
    for (int i = 0; i < 60; ++i) runner.Step();
  }
  using Clock = std::chrono::steady_clock;
  double gameSeconds = 0.0;
  double renderSeconds = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    window.value()->Pump();
    if (level) {
      runner.Step();
    } else {
      session.runtime().Frame(1.0f / 60.0f);
    }
    const auto t1 = Clock::now();
    window.value()->DrawForBench();
    glFinish();
    const auto t2 = Clock::now();
    gameSeconds += std::chrono::duration<double>(t1 - t0).count();
    renderSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["game_ms"] = gameSeconds / n * 1000.0;
  state.counters["render_ms"] = renderSeconds / n * 1000.0;
  state.counters["fps"] = n / (gameSeconds + renderSeconds);
  const engine::graphics::RenderStats drawn = window.value()->LastFrameStats();
  state.counters["draws"] = drawn.drawCalls;
  state.counters["objects"] = drawn.sceneObjects;
  state.counters["ui_elements"] = drawn.uiElements;
  runner.Finish();
}

void MainMenu(benchmark::State& state) { Frames(state, false); }
void BusiestLevel(benchmark::State& state) { Frames(state, true); }

}  // namespace

BENCHMARK(MainMenu)->Arg(1280)->Arg(640)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BusiestLevel)->Arg(1280)->Arg(640)->Unit(benchmark::kMillisecond)->Iterations(240);
