// The game's levels played headless with the autopilot, the way `wheelchair --level N` plays
// them, on one core:
//  - BM_HeadlessLevel: the whole level from the main menu's clicks to the finish, start-up of
//    the game included; `sim_per_wall` is simulated seconds per wall second (goal: 1000).
//  - BM_LevelFirstFrame: start-up, from nothing to the first frame of level 4 with the chair in
//    it: the game started (the main menu loaded), the clicks through the menus, the level loaded
//    (budget: 15 ms).
//  - BM_LevelFrameAgainstBareBullet/N: one frame of level N being driven, at a frame time of one
//    physics step, against two bare Bullet worlds built from the level (bare_level_worlds.h):
//    the chair dropped on the course, and the fair yardstick that does the game's physics work
//    (budget: a frame costs at most 1.5 times it). Level 4, and the busiest level (the final:
//    rolls crossing, a cannon firing). The program prints both ratios, of the mean and of the
//    median frame times (on a busy machine a frame the scheduler interrupted costs
//    milliseconds; the medians leave such frames out), and the heap allocations of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include "bare_level_worlds.h"
#include "bench_game.h"
#include "game_types.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/game_session.h"
#include "runner/play_runner.h"

namespace {

constexpr float kStep = 0.02f;  // seconds: the engine's physics step
// The level with the most moving bodies and the slowest headless run (its list position).
constexpr int kBusiestLevel = 9;
// Its driving before the bare worlds are built: the rolls and the cannon's shots are out by then.
constexpr int kBusiestWarmUpFrames = 750;

using bench::Game;

wheelchair::PlayPlan LevelPlan(int level, float frameSeconds) {
  wheelchair::PlayPlan plan;
  plan.level = level;
  plan.frameSeconds = frameSeconds;
  plan.maxSeconds = 300.0;
  return plan;
}

void BM_HeadlessLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double simulated = 0.0;
  double wall = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Game game;
    wheelchair::PlayRunner runner(*game.session, LevelPlan(level, 1.0f / 60.0f), nullptr);
    const wheelchair::PlayResult result = runner.Run();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result.levelsCompleted != 1) state.SkipWithError("the autopilot did not finish the level");
    simulated += result.simulatedSeconds;
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["sim_per_wall"] = simulated / wall;
}

void BM_LevelFirstFrame(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    auto game = std::make_unique<Game>();
    wheelchair::PlayRunner runner(*game->session, LevelPlan(4, 1.0f / 60.0f), nullptr);
    if (!runner.Start()) state.SkipWithError("the level does not start");
    for (frames = 0; PlayerRefTenLevels::instance.get() == nullptr; ++frames) {
      if (!runner.Step()) {
        state.SkipWithError("the level ended before its first frame");
        break;
      }
    }
    state.PauseTiming();
    runner.Finish();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;  // frames stepped until the chair is in the level
}

// --- one frame against bare Bullet ------------------------------------------------------------

// Heap allocations through operator new, counted so the frame loop can be seen to make none.
std::atomic<long long> g_allocations{0};

// The figures of each level's last run of BM_LevelFrameAgainstBareBullet, printed at the end.
struct FrameFigures {
  double frameUs = 0.0, droppedUs = 0.0, fairUs = 0.0;  // means
  double frameMedianUs = 0.0, droppedMedianUs = 0.0, fairMedianUs = 0.0;
  double allocationsPerFrame = 0.0, rayHits = 0.0;
  int staticObjects = 0, otherBodies = 0, wheels = 0, leftOut = 0;
};
std::map<int, FrameFigures> g_figures;

// One frame of level range(0) being driven, at a frame time of one physics step, against both
// bare worlds (bare_level_worlds.h) stepped in turns in one loop, so a busy machine slows all
// alike. The bare worlds are built once the chair has passed two waypoints and range(1) frames
// have run.
void BM_LevelFrameAgainstBareBullet(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int level = static_cast<int>(state.range(0));
  const int warmUpFrames = static_cast<int>(state.range(1));
  Game game;
  // One physics step per frame.
  wheelchair::PlayRunner runner(*game.session, LevelPlan(level, kStep), nullptr);
  runner.Start();
  // Through the load and the first seconds of driving.
  for (int frames = 0; PlayerRefTenLevels::instance.get() == nullptr || runner.autopilot().waypointsReached() < 2 ||
                       frames < warmUpFrames;
       ++frames) {
    if (!runner.Step()) {
      state.SkipWithError("the level ended during the warm-up");
      return;
    }
  }
  const PlayerRefTenLevels& player = *PlayerRefTenLevels::instance.get();
  bare::DroppedChairWorld dropped(player);
  for (int i = 0; i < 50; ++i) dropped.Step(kStep);
  bare::RideHeightWorld fair(player);

  // Each frame's times, so a frame the machine interrupted can be told from a slow one.
  std::vector<double> frameUs, droppedUs, fairUs;
  for (std::vector<double>* v : {&frameUs, &droppedUs, &fairUs}) v->reserve(static_cast<size_t>(state.max_iterations));
  const auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  long long allocations = 0;
  for (auto _ : state) {
    const long long allocationsBefore = g_allocations.load(std::memory_order_relaxed);
    const auto t0 = Clock::now();
    const bool running = runner.Step();
    const auto t1 = Clock::now();
    allocations += g_allocations.load(std::memory_order_relaxed) - allocationsBefore;
    dropped.Step(kStep);
    const auto t2 = Clock::now();
    fair.Follow();
    const auto t3 = Clock::now();
    fair.Step(kStep);
    const auto t4 = Clock::now();
    frameUs.push_back(us(t1 - t0));
    droppedUs.push_back(us(t2 - t1));
    fairUs.push_back(us(t4 - t3));
    if (!running) {
      state.SkipWithError("the level ended before the measurement did");
      return;
    }
  }
  const double steps = static_cast<double>(state.iterations());
  const auto mean = [steps](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / steps; };
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  FrameFigures& f = g_figures[level];
  f.frameUs = mean(frameUs);
  f.droppedUs = mean(droppedUs);
  f.fairUs = mean(fairUs);
  f.frameMedianUs = median(frameUs);
  f.droppedMedianUs = median(droppedUs);
  f.fairMedianUs = median(fairUs);
  f.allocationsPerFrame = static_cast<double>(allocations) / steps;
  f.rayHits = fair.rayHitsPerStep();
  f.staticObjects = fair.staticObjects();
  f.otherBodies = fair.mostOtherBodies();
  f.wheels = fair.wheels();
  f.leftOut = fair.leftOut();
  state.counters["frame_us"] = f.frameUs;
  state.counters["dropped_us"] = f.droppedUs;
  state.counters["fair_us"] = f.fairUs;
  state.counters["ratio_dropped"] = f.frameUs / f.droppedUs;
  state.counters["ratio_fair"] = f.frameUs / f.fairUs;
  state.counters["median_ratio_dropped"] = f.frameMedianUs / f.droppedMedianUs;
  state.counters["median_ratio_fair"] = f.frameMedianUs / f.fairMedianUs;
  state.counters["allocs_per_frame"] = f.allocationsPerFrame;
}

BENCHMARK(BM_LevelFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HeadlessLevel)->Arg(0)->Arg(4)->Arg(kBusiestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// 30 s of driving: most of level 4's 48 s, and of the busiest level's 55 s after its first 15.
BENCHMARK(BM_LevelFrameAgainstBareBullet)
    ->Args({4, 0})
    ->Args({kBusiestLevel, kBusiestWarmUpFrames})
    ->Iterations(1500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The replacements pair malloc with free; GCC cannot see that they replace the global pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (const auto& [level, f] : g_figures) {
    if (!(f.frameUs > 0.0 && f.droppedUs > 0.0 && f.fairUs > 0.0)) continue;
    std::printf("level %d frame: %.1f us (median %.1f us), %.1f heap allocations\n", level, f.frameUs,
                f.frameMedianUs, f.allocationsPerFrame);
    std::printf("  against bare Bullet, the chair dropped on the course: %.1f us, ratio %.2f (of medians %.2f)\n",
                f.droppedUs, f.frameUs / f.droppedUs, f.frameMedianUs / f.droppedMedianUs);
    std::printf("  against bare Bullet doing the game's work (%d static objects, up to %d other bodies at once, the chair at ride "
                "height, %d wheel rays a step, %.1f hitting): %.1f us, ratio %.2f (of medians %.2f)\n",
                f.staticObjects, f.otherBodies, f.wheels, f.rayHits, f.fairUs, f.frameUs / f.fairUs,
                f.frameMedianUs / f.fairMedianUs);
    if (f.leftOut > 0) std::printf("  (%d colliders the bare worlds do not copy)\n", f.leftOut);
  }
  benchmark::Shutdown();
  return 0;
}
