// Load time of a generated scene: 2,000 objects with 4 components each (plus the transform), a
// quarter of them children named by "parent", every component with authored fields and one
// reference by id. Budget: 50 ms per load on one core.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_manager.h"

namespace {

// Writes a scene file to a temporary folder, then repeatedly loads it through the scene service
// and unloads it again. The four small component types exist to be filled from that file: the
// names given in each Reflect must match the type and field keys that WriteContent emits. The
// types are registered and the folder is handed to the service before the first load. Only
// LoadScene is timed; the check of the result and the unloading happen while the timer is paused.
class Mover : public engine::Behaviour {
 public:
  float speed = 0.0f;
  engine::Vector3 direction;
  static void Reflect(engine::TypeBuilder<Mover>& t) {
    t.Field("speed", &Mover::speed);
    t.Field("direction", &Mover::direction);
  }
};

class Tagger : public engine::Behaviour {
 public:
  std::string label;
  int group = 0;
  static void Reflect(engine::TypeBuilder<Tagger>& t) {
    t.Field("label", &Tagger::label);
    t.Field("group", &Tagger::group);
  }
};

class Linker : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  bool loop = false;
  static void Reflect(engine::TypeBuilder<Linker>& t) {
    t.Field("target", &Linker::target);
    t.Field("loop", &Linker::loop);
  }
};

class Shape : public engine::Component {
 public:
  engine::Vector3 size;
  std::vector<float> weights;
  static void Reflect(engine::TypeBuilder<Shape>& t) {
    t.Field("size", &Shape::size);
    t.Field("weights", &Shape::weights);
  }
};

constexpr int kObjects = 2000;

std::filesystem::path WriteContent() {
  // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
  // folder's name is read from it afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "wheelchair-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  const std::filesystem::path folder = pattern;
  std::filesystem::create_directories(folder / "scenes");
  // The temporary stream closes at the end of this statement, so the build file is complete on
  // disk before anything reads it.
  std::ofstream(folder / "build.json") << R"({"kind": "build", "scenes": [{"name": "Big", "path": "scenes/big.scene.json"}]})";
  std::ofstream scene(folder / "scenes" / "big.scene.json");
  scene << "{\"kind\": \"scene\", \"objects\": [\n";
  for (int i = 0; i < kObjects; ++i) {
    const std::string id = "o" + std::to_string(i);
    // Objects 3, 7, 11 and so on hang under the object just before them: o3 goes under o2. A
    // parent's index is never 3 modulo 4, so the nesting stays one level deep.
    const std::string parent = i % 4 == 3 ? ", \"parent\": \"o" + std::to_string(i - 1) + "\"" : "";
    // Each Linker points at the following object, which appears later in the file, and the last
    // one, o1999, wraps round to o0. So nearly every reference names an object that the reader has
    // not reached yet.
    scene << (i == 0 ? "" : ",\n") << "{\"id\": \"" << id << "\", \"name\": \"Object " << i << "\"" << parent
          << ", \"position\": [" << i << ", 0, " << (i % 7) << "], \"rotation\": [0, " << (i % 360) << ", 0],"
          << " \"components\": ["
          << "{\"type\": \"Mover\", \"fields\": {\"speed\": " << (i % 13) << ".5, \"direction\": [0, 0, 1]}},"
          << "{\"type\": \"Tagger\", \"fields\": {\"label\": \"item " << i << "\", \"group\": " << (i % 5) << "}},"
          << "{\"type\": \"Linker\", \"fields\": {\"target\": {\"id\": \"o" << (i + 1) % kObjects << "\"}, \"loop\": true}},"
          << "{\"type\": \"Shape\", \"fields\": {\"size\": [1, 2, 3], \"weights\": [0.25, 0.5, 0.25]}}]}";
  }
  scene << "\n]}\n";
  // The scene stream is closed as the function returns, which flushes the rest of the file before
  // the caller loads it.
  return folder;
}

void BM_LoadGeneratedScene(benchmark::State& state) {
  engine::RegisterTypes<Mover, Tagger, Linker, Shape>();
  const std::filesystem::path folder = WriteContent();
  engine::Runtime runtime;
  auto& scenes = runtime.Service<engine::SceneService>();
  if (engine::Status used = scenes.UseContent(folder); !used) {
    state.SkipWithError(used.message().c_str());
    return;
  }
  for (auto _ : state) {
    if (!scenes.LoadScene(0, engine::LoadSceneMode::Additive)) {
      state.SkipWithError("the generated scene did not load");
      break;
    }
    state.PauseTiming();
    // The load was additive, so the new scene is taken from the end of the world's list.
    engine::Scene* loaded = runtime.world().scenes().back();
    // 2000 objects less the 500 children leaves 1500 roots. Any other count means that the parent
    // links were not applied as written.
    if (loaded->GetRootGameObjects().size() != static_cast<size_t>(kObjects - kObjects / 4)) state.SkipWithError("wrong roots");
    runtime.world().UnloadScene(*loaded);
    // Unloading and then freeing the graveyard in each round keeps loaded scenes from piling up
    // and skewing later loads.
    runtime.world().FreeGraveyard();
    state.ResumeTiming();
  }
  state.counters["objects"] = kObjects;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadGeneratedScene)->Unit(benchmark::kMillisecond);

}  // namespace
