// One physics step of a small course (ground, a ramp, walls), a four-wheeled cart and 200
// dynamic boxes, through the engine's physics components, against a bare Bullet world that
// steps the same bodies. The engine's extra cost is its bookkeeping (transforms in and out,
// pair reports, wheels); the program prints both step times and the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bare_bullet_world.h"
#include "engine/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace {

// Builds the same layout twice, once as engine objects and once as plain Bullet bodies, both from
// Course(), BoxPosition() and the constants here, then times single steps of each. Each course
// struct does its building and warm-up in its constructor, so the timed loops hold nothing but
// steps. Two benchmarks time one world alone, and the third alternates them and leaves its
// averages in counters. RatioReporter picks those counters out of the run reports and prints them
// in Finalize, so main has to hand it to the runner.
constexpr float kStep = 0.02f;  // seconds
constexpr int kRows = 10, kColumns = 20;  // 200 boxes
constexpr int kWarmUpSteps = 50;

// Sizes are full edge lengths. The engine's collider takes them as they are, while the Bullet side
// halves them.
struct StaticBox {
  engine::Vector3 centre, size;
  float tiltDegrees;  // about X
};

// Built once on first use and shared by both worlds, so a change to the course reaches both sides
// of the comparison.
const std::vector<StaticBox>& Course() {
  static const std::vector<StaticBox> course = {
      {{0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 80.0f}, 0.0f},      // ground
      {{0.0f, 0.4f, 20.0f}, {6.0f, 0.2f, 8.0f}, -10.0f},      // ramp
      {{-15.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 40.0f}, 0.0f},      // walls
      {{15.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 40.0f}, 0.0f},
  };
  return course;
}

// Row parity picks the layer and row / 2 the line along z: row 0 sits at y 0.5, row 1 directly
// above it at y 1.5, both at z -10, and row 2 starts the next line at z -8.5. The 1.05 column
// pitch leaves a 0.05 gap between one-unit boxes, so neighbours in a line start out apart.
engine::Vector3 BoxPosition(int row, int column) {
  // Rows of boxes resting in pairs, so the solver has box-on-box contacts to work on.
  return {-10.0f + static_cast<float>(column) * 1.05f, 0.5f + static_cast<float>(row % 2) * 1.0f,
          -10.0f + static_cast<float>(row / 2) * 1.5f};
}

// --- through the engine --------------------------------------------------------------------

struct EngineCourse {
  // The default initializer runs before the constructor body, so the runtime already exists when
  // CreateGameObject is first called there.
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();

  EngineCourse() {
    using namespace engine;
    for (const StaticBox& s : Course()) {
      GameObject& go = CreateGameObject("Course");
      go.transform().SetPosition(s.centre);
      go.transform().SetRotation(Quaternion::AngleAxis(s.tiltDegrees, Vector3::right()));
      go.AddComponent<BoxCollider>().set_size(s.size);
    }
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        GameObject& go = CreateGameObject("Box");
        go.transform().SetPosition(BoxPosition(r, c));
        go.AddComponent<BoxCollider>();
        Rigidbody& rb = go.AddComponent<Rigidbody>();
        rb.set_mass(5.0f);
        rb.set_sleepThreshold(0.0f);  // always awake: every step does the full work
      }
    }
    GameObject& cart = CreateGameObject("Cart");
    cart.transform().SetPosition({0.0f, 0.42f, 5.0f});
    Rigidbody& rb = cart.AddComponent<Rigidbody>();
    rb.set_mass(60.0f);
    rb.set_centerOfMass({0.0f, -0.3f, 0.0f});
    rb.set_sleepThreshold(0.0f);
    cart.AddComponent<BoxCollider>().set_size({0.6f, 0.3f, 0.8f});
    // The first two corners are at positive z and the last two at negative z. The loop below
    // relies on this order: indices 0 and 1 steer, 2 and 3 drive.
    const Vector3 corners[4] = {{-0.3f, -0.1f, 0.35f}, {0.3f, -0.1f, 0.35f}, {-0.3f, -0.1f, -0.35f}, {0.3f, -0.1f, -0.35f}};
    for (int i = 0; i < 4; ++i) {
      GameObject& w = CreateGameObject("Wheel");
      w.transform().SetParent(&cart.transform(), false);
      w.transform().SetLocalPosition(corners[i]);
      WheelCollider& wc = w.AddComponent<WheelCollider>();
      wc.set_radius(0.2f);
      wc.set_suspensionDistance(0.1f);
      wc.set_mass(2.0f);
      wc.set_suspensionSpring({26000.0f, 2250.0f, 1.0f});
      wc.set_motorTorque(i >= 2 ? 5.0f : 0.0f);
      wc.set_steerAngle(i < 2 ? 15.0f : 0.0f);
    }
    // The first steps, in which bodies drop and contacts form, are taken here so that they stay
    // out of the measurement.
    for (int i = 0; i < kWarmUpSteps; ++i) runtime->Frame(kStep);
  }
};

void BM_EngineStep(benchmark::State& state) {
  EngineCourse course;
  for (auto _ : state) course.runtime->Frame(kStep);
}

// --- bare Bullet ---------------------------------------------------------------------------

struct BulletCourse {
  bare::BulletWorld bt;

  BulletCourse() {
    for (const StaticBox& s : Course()) {
      // btBoxShape takes half extents, so the 80 x 1 x 80 ground becomes 40 x 0.5 x 40. Keep takes
      // over the unique_ptr, and the plain pointer it returns is what the body uses.
      btCollisionShape* slab = bt.Keep(std::make_unique<btBoxShape>(btVector3(s.size.x, s.size.y, s.size.z) * 0.5f));
      // btQuaternion wants radians, so the ramp's -10 degrees becomes about -0.175. The mass of 0
      // makes the body static in Bullet.
      bt.AddBody(slab, btTransform(btQuaternion(btVector3(1, 0, 0), s.tiltDegrees * SIMD_RADS_PER_DEG), bare::At(s.centre)),
                 0.0f);
    }
    // One shape serves all 200 boxes, as Bullet lets bodies share a collision shape. Half extents
    // of 0.5 give one-unit cubes.
    btCollisionShape* box = bt.Keep(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) bt.AddBody(box, btTransform(btQuaternion::getIdentity(), bare::At(BoxPosition(r, c))), 5.0f);
    }
    btCollisionShape* cart = bt.Keep(std::make_unique<btBoxShape>(btVector3(0.3f, 0.15f, 0.4f)));
    // The chassis has the same size, mass and start position as the engine's cart but no wheels,
    // so the wheel work counts towards the engine alone.
    bt.AddBody(cart, btTransform(btQuaternion::getIdentity(), bare::At({0.0f, 0.42f, 5.0f})), 60.0f);
    for (int i = 0; i < kWarmUpSteps; ++i) bt.Step(kStep);
  }
};

void BM_BareBulletStep(benchmark::State& state) {
  auto course = std::make_unique<BulletCourse>();
  for (auto _ : state) course->bt.Step(kStep);
}

// Both worlds stepped in turns in one loop, so a busy machine slows both alike.
void BM_EngineAgainstBareBullet(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  EngineCourse engineCourse;
  auto bulletCourse = std::make_unique<BulletCourse>();
  Clock::duration engineTime{}, bulletTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    engineCourse.runtime->Frame(kStep);
    // This one reading ends the engine's interval and starts Bullet's, so no time falls between
    // the two.
    const auto t1 = Clock::now();
    bulletCourse->bt.Step(kStep);
    const auto t2 = Clock::now();
    engineTime += t1 - t0;
    bulletTime += t2 - t1;
  }
  // Read after the loop, when the iteration count is final. It turns both summed durations into a
  // mean per step.
  const double steps = static_cast<double>(state.iterations());
  const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / steps;
  const double bulletUs = std::chrono::duration<double, std::micro>(bulletTime).count() / steps;
  state.counters["engine_us"] = engineUs;
  state.counters["bullet_us"] = bulletUs;
  state.counters["ratio"] = engineUs / bulletUs;
}

BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_EngineAgainstBareBullet)->Unit(benchmark::kMicrosecond)->MinTime(4.0);

// Prints the interleaved figures as one line at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // A substring search, because the library appends settings such as the minimum time to the
      // reported name, and an exact comparison would miss it.
      if (r.benchmark_name().find("BM_EngineAgainstBareBullet") == std::string::npos) continue;
      // A missing counter reads as 0, which Finalize takes to mean that there is no result to
      // print.
      const auto get = [&](const char* name) {
        const auto it = r.counters.find(name);
        return it != r.counters.end() ? static_cast<double>(it->second) : 0.0;
      };
      engine_ = get("engine_us");
      bullet_ = get("bullet_us");
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // Both stay 0 when a filter leaves the interleaved benchmark out. The check then drops the
    // line and also avoids dividing by zero.
    if (engine_ > 0.0 && bullet_ > 0.0) {
      std::printf("physics step, interleaved: engine %.1f us, bare Bullet %.1f us, ratio %.3f (overhead %.1f %%)\n",
                  engine_, bullet_, engine_ / bullet_, (engine_ / bullet_ - 1.0) * 100.0);
    }
  }

 private:
  double engine_ = 0.0, bullet_ = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
