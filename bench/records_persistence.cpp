// The ten-levels scores file as a headless level uses it, with the data folder on disk:
//  - BM_RecordsLoadAtStartUp: every record and every level's statistics read back, as the mode
//    does once at start-up, from a file holding all of them (ten levels, both difficulties).
//  - BM_LevelCompletionSave: what a finished level with a new record writes: its record and
//    every level's statistics, in one atomic write.
// The program prints the sum, the time a headless level spends on its records.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_game.h"
#include "engine/core/log.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace {

using GameManager::TenLevelsManager::EGrade;
using GameManager::TenLevelsManager::ETenLevelsDifficulty;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::Stats;
using GameManager::TenLevelsManager::TenLevelsGameMode;

// A started game whose every level holds a record with a short history and some statistics,
// all of them on disk.
struct GameWithRecords {
  bench::Game game;
  TenLevelsGameMode* mode = game.session->mode();

  GameWithRecords() {
    for (int i = 0; i < mode->TotalLevels(); ++i) {
      for (ETenLevelsDifficulty difficulty : {ETenLevelsDifficulty::Easy, ETenLevelsDifficulty::Hard}) {
        Stats stats;
        stats.SetTimeCompleted(40.0f + static_cast<float>(i));
        ScoreData record;
        record.SetValues(EGrade::A, 96.5f, stats);
        record.m_RecordHistory = {record, record};
        auto& level = mode->MainLevelsSetupList()[static_cast<size_t>(i)];
        level.ForceSetValues(difficulty, record);
        if (auto* entry = level.GetScoreForDifficulty(difficulty)) {
          GameManager::TenLevelsManager::GlobalStats totals;
          totals.jumps = 3 + i;
          totals.falls = i;
          totals.metersTraveled = 120.5f;
          entry->UpdateGlobalStats(totals);
        }
      }
    }
    mode->indexInList = 4;
    SaveLevel();
  }
  // As a real finish: the level's statistics have moved on, so the file must be written.
  void SaveLevel() {
    auto& level = mode->MainLevelsSetupList()[static_cast<size_t>(mode->indexInList)];
    if (auto* totals = level.GetGlobalStats(ETenLevelsDifficulty::Easy)) totals->AddJump();
    mode->SaveLevelResults(true);
  }
};

// The mode's log lines would flood the benchmark's output.
struct QuietLog {
  QuietLog() { engine::RemoveAllLogSinks(); }
};

double g_loadMs = 0.0;
double g_saveMs = 0.0;

void BM_RecordsLoadAtStartUp(benchmark::State& state) {
  QuietLog quiet;
  GameWithRecords game;
  for (auto _ : state) {
    game.mode->LoadAllRecords();
    game.mode->LoadAllGlobalStats();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_LevelCompletionSave(benchmark::State& state) {
  QuietLog quiet;
  GameWithRecords game;
  for (auto _ : state) game.SaveLevel();
  state.SetItemsProcessed(state.iterations());
}

// Keeps the mean time of each benchmark, in milliseconds, for the summary line.
class Summary final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double ms = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string name = run.benchmark_name();
      if (name.find("BM_RecordsLoadAtStartUp") == 0) g_loadMs = ms;
      if (name.find("BM_LevelCompletionSave") == 0) g_saveMs = ms;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

BENCHMARK(BM_RecordsLoadAtStartUp)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LevelCompletionSave)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  std::printf("records of a headless level: load %.3f ms + save %.3f ms = %.3f ms\n", g_loadMs, g_saveMs,
              g_loadMs + g_saveMs);
  benchmark::Shutdown();
  return 0;
}
