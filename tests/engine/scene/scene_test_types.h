/*
 * Gives the scene tests a fixture, reflected types that content can name, and a way to see the
 * order in which hooks run. The fixture registers the types and points a global at its own
 * journal; each Probe hook then adds a line of the form "name.Hook" through Note. Only one fixture
 * can record at a time because that pointer is shared. Type registration happens once per process,
 * while the journal starts empty for each test.
 */
#pragma once
// Component and asset types the scene tests author in content, and a journal of their hooks.
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "engine/scene/content_library.h"
#include "engine/scene/scene_manager.h"
#include "runtime_fixture.h"

namespace scene_test {

// Not owned: it points into the fixture that is alive now and is null between tests.
inline std::vector<std::string>* g_journal = nullptr;

// Text is dropped when no fixture is listening, so hooks may run at any time, even during
// teardown.
inline void Note(const std::string& text) {
  if (g_journal != nullptr) g_journal->push_back(text);
}

enum class Mode { Slow, Fast };

struct Limits {
  int limit = 0;
  std::string name;
  static void Reflect(engine::TypeBuilder<Limits>& t) {
    t.Field("limit", &Limits::limit);
    t.Field("name", &Limits::name);
  }
};

class PresetAsset : public engine::DataAsset {
 public:
  float topSpeed = 0.0f;
  // Refers to its own type, so one preset can lead to another and the reader has to resolve links
  // between assets.
  engine::Ref<PresetAsset> fallback;
  static void Reflect(engine::TypeBuilder<PresetAsset>& t) {
    t.Field("topSpeed", &PresetAsset::topSpeed);
    t.Field("fallback", &PresetAsset::fallback);
  }
};

// Plain values of every JSON kind, for the reader's own tests.
class TextAsset : public engine::DataAsset {
 public:
  std::string text;
  std::int64_t count = 0;
  // Unsigned, to hold whole numbers above the largest signed 64-bit value, which count cannot.
  std::uint64_t huge = 0;
  double ratio = 0.0;
  std::vector<std::vector<int>> grid;
  static void Reflect(engine::TypeBuilder<TextAsset>& t) {
    t.Field("text", &TextAsset::text);
    t.Field("count", &TextAsset::count);
    t.Field("huge", &TextAsset::huge);
    t.Field("ratio", &TextAsset::ratio);
    t.Field("grid", &TextAsset::grid);
  }
};

// Another asset type, for references of the wrong asset type.
class SoundAsset : public engine::DataAsset {
 public:
  float volume = 1.0f;
  static void Reflect(engine::TypeBuilder<SoundAsset>& t) { t.Field("volume", &SoundAsset::volume); }
};

// The main test component: it has a field for each kind of value or reference that content can
// set, and it journals its hooks. A new field must also be added to Reflect, or content cannot
// reach it.
class Probe : public engine::Behaviour {
 public:
  int count = 0;
  float speed = 0.0f;
  std::string label;
  bool flag = false;
  engine::Vector3 offset;
  engine::Quaternion turn;
  engine::Color tint;
  std::vector<int> numbers;
  engine::LayerMask mask;
  Mode mode = Mode::Slow;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> other;
  engine::Ref<engine::Transform> anchor;
  engine::Ref<PresetAsset> preset;
  engine::Ref<engine::GameObject> prefab;
  std::vector<engine::Ref<Probe>> others;
  engine::Event<> onPoke;
  Limits settings;
  // Not reflected: it counts calls of Poke at run time and is no part of the content.
  int pokes = 0;
  // Probes alive in memory, templates and objects under construction included.
  static inline int alive = 0;

  Probe() { ++alive; }
  ~Probe() override { --alive; }
  void Poke() { ++pokes; }
  void Awake() override { Note(name() + ".Awake"); }
  void OnEnable() override { Note(name() + ".OnEnable"); }
  void Start() override { Note(name() + ".Start"); }
  void Update() override {
    // Only the first Update is journalled, so tests can step many frames without filling the
    // journal. The flag is never reset, not even when the component is disabled and enabled again.
    if (!updated_) Note(name() + ".Update");
    updated_ = true;
  }
  void OnDisable() override { Note(name() + ".OnDisable"); }
  void OnDestroy() override { Note(name() + ".OnDestroy"); }

  static void Reflect(engine::TypeBuilder<Probe>& t) {
    t.Base<engine::Behaviour>();
    t.Field("count", &Probe::count);
    t.Field("speed", &Probe::speed);
    t.Field("label", &Probe::label);
    t.Field("flag", &Probe::flag);
    t.Field("offset", &Probe::offset);
    t.Field("turn", &Probe::turn);
    t.Field("tint", &Probe::tint);
    t.Field("numbers", &Probe::numbers);
    t.Field("mask", &Probe::mask);
    t.Field("mode", &Probe::mode);
    t.Field("target", &Probe::target);
    t.Field("other", &Probe::other);
    t.Field("anchor", &Probe::anchor);
    t.Field("preset", &Probe::preset);
    t.Field("prefab", &Probe::prefab);
    t.Field("others", &Probe::others);
    t.Field("onPoke", &Probe::onPoke);
    t.Field("settings", &Probe::settings);
    // Registers the method by name, as the fields are, so that it can be found without the C++
    // type.
    t.Operation("Poke", &Probe::Poke);
  }

 private:
  bool updated_ = false;
};

// A component without the enabled switch.
class Plain : public engine::Component {
 public:
  int value = 0;
  static void Reflect(engine::TypeBuilder<Plain>& t) { t.Field("value", &Plain::value); }
};

// Two types that share a simple name: content must name them by their qualified names.
namespace a {
class Twin : public engine::Component {};
}  // namespace a
namespace b {
class Twin : public engine::Component {};
}  // namespace b

inline void RegisterTestTypes() {
  // The initialiser of a static local runs once, so every fixture can call this function and the
  // types are still registered a single time.
  static const bool once = [] {
    engine::RegisterEnum<Mode>("Mode", {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});
    engine::RegisterTypes<Probe, Plain, PresetAsset, SoundAsset, TextAsset, a::Twin, b::Twin>();
    return true;
  }();
  (void)once;
}

// The root folder comes from a macro set by the build. For example, DataFolder("manager") gives
// the folder scene/manager below it.
inline std::filesystem::path DataFolder(const char* name) {
  return std::filesystem::path(WHEELCHAIR_TEST_DATA_DIR) / "scene" / name;
}

// A runtime with the test types registered and a hook journal.
class SceneTest : public testing_support::RuntimeTest {
 protected:
  SceneTest() {
    // Done in the base constructor so that derived fixtures can load content that names these
    // types in their own constructors.
    RegisterTestTypes();
    g_journal = &journal;
  }
  // This body runs before the journal member is destroyed and before the base fixture is torn
  // down. Without the reset, a hook called during that teardown would write into a dead vector.
  ~SceneTest() override { g_journal = nullptr; }
  engine::SceneService& scenes() { return runtime().Service<engine::SceneService>(); }

  std::vector<std::string> journal;
};

}  // namespace scene_test
