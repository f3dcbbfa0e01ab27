// Peak memory of a headless challenge run: the game started, all ten levels played on Easy with
// the autopilot, as `wheelchair` with no options plays them. The figure is the process's peak
// resident set size from getrusage (budget: 100 MB); `rss_before_mb` is the peak before the
// game started (the program and the benchmark library alone).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game_types.h"
#include "runner/game_session.h"
#include "runner/play_runner.h"

namespace {

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void BM_ChallengePeakMemory(benchmark::State& state) {
  const double before = PeakResidentMegabytes();
  wheelchair::RegisterGameTypes();
  int completed = 0;
  double simulated = 0.0;
  for (auto _ : state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wheelchair-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    {
      wheelchair::GameSession session({WHEELCHAIR_SOURCE_CONTENT_DIR, pattern, 0});
      if (auto error = session.Start()) {
        state.SkipWithError(error->c_str());
        return;
      }
      wheelchair::PlayRunner runner(session, wheelchair::PlayPlan{}, nullptr);
      const wheelchair::PlayResult result = runner.Run();
      completed = result.levelsCompleted;
      simulated = result.simulatedSeconds;
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
  }
  if (completed != 10) state.SkipWithError("the challenge was not completed");
  const double peak = PeakResidentMegabytes();
  state.counters["peak_rss_mb"] = peak;
  state.counters["rss_before_mb"] = before;
  state.counters["simulated_s"] = simulated;
  std::printf("challenge: %d levels, %.0f simulated seconds, peak resident memory %.1f MB (budget 100 MB)\n",
              completed, simulated, peak);
}

BENCHMARK(BM_ChallengePeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
