// Cost of one frame over many components. Components without hooks are never visited, so
// 10,000 of them should cost about as much as an empty frame.
#include <benchmark/benchmark.h>

#include "engine/core.h"

namespace {

class Inert : public engine::Behaviour {
 public:
  float value = 0.0f;
};

class Ticking : public engine::Behaviour {
 public:
  void Update() override { value += engine::Time::deltaTime(); }
  float value = 0.0f;
};

void BM_EmptyFrame(benchmark::State& state) {
  engine::Runtime runtime;
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithInertComponents(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < 10000; ++i) engine::CreateGameObject("inert").AddComponent<Inert>();
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  state.counters["components"] = 10000;
}
BENCHMARK(BM_FrameWithInertComponents);

void BM_FrameWithTrivialUpdates(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < 1000; ++i) engine::CreateGameObject("ticking").AddComponent<Ticking>();
  runtime.Frame(1.0f / 60.0f);  // run the Starts
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  state.counters["components"] = 1000;
}
BENCHMARK(BM_FrameWithTrivialUpdates);

}  // namespace
