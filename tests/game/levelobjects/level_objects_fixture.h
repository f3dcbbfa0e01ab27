#pragma once
// The player's test runtime (content, input, the chair template) with the level objects
// registered, a builder that sets an object's fields before it wakes, and a recorder of poses
// after every physics step.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../player/player_fixture.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics.h"
#include "levelobjects/register_types.h"

namespace levelobjects_test {

// Poses of one transform after each physics step, with the game time of the step.
class StepRecorder {
 public:
  struct Sample {
    double time;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
  };
  StepRecorder(engine::Runtime& runtime, const engine::Transform& watched) : runtime_(runtime) {
    engine::Ref<engine::Transform> ref(const_cast<engine::Transform*>(&watched));
    id_ = runtime.AddPhaseCallback(engine::FramePhase::PhysicsStep, [this, ref] {
      if (const engine::Transform* t = ref.get()) {
        samples.push_back({runtime_.time().fixedTime, t->position(), t->rotation(), t->localScale()});
      }
    });
  }
  ~StepRecorder() { runtime_.RemovePhaseCallback(id_); }
  StepRecorder(const StepRecorder&) = delete;
  StepRecorder& operator=(const StepRecorder&) = delete;

  // The sample `seconds` after `from` (the nearest step).
  const Sample& At(double from, double seconds) const {
    const Sample* best = &samples.front();
    for (const Sample& s : samples) {
      if (std::abs(s.time - (from + seconds)) < std::abs(best->time - (from + seconds))) best = &s;
    }
    return *best;
  }
  // The time of the last step before the position first left `rest` (the start of a motion).
  double MotionStart(engine::Vector3 rest) const {
    for (size_t i = 0; i < samples.size(); ++i) {
      if ((samples[i].position - rest).magnitude() > 1e-5f) return i > 0 ? samples[i - 1].time : samples[i].time - 0.02;
    }
    return -1.0;
  }

  std::vector<Sample> samples;

 private:
  engine::Runtime& runtime_;
  int id_ = 0;
};

class LevelObjectsTest : public player_test::PlayerTest {
 protected:
  LevelObjectsTest() {
    LevelObjects::RegisterTypes();
    // The physics exists before any recorder, so recorders read the poses after each step.
    (void)engine::Physics::gravity();
  }

  // An object at `position`, inactive while `configure` adds its components and sets their
  // fields, then activated (so it wakes with its authored values).
  engine::GameObject& Build(const std::string& name, engine::Vector3 position,
                            const std::function<void(engine::GameObject&)>& configure) {
    engine::GameObject& go = engine::CreateGameObject(name);
    go.SetActive(false);
    go.transform().SetPosition(position);
    configure(go);
    go.SetActive(true);
    return go;
  }
  // A box body of `size` (kinematic or dynamic) for the movers to move.
  static engine::Rigidbody& AddBoxBody(engine::GameObject& go, engine::Vector3 size, bool kinematic = true) {
    auto& body = go.AddComponent<engine::Rigidbody>();
    body.set_isKinematic(kinematic);
    go.AddComponent<engine::BoxCollider>().set_size(size);
    return body;
  }
  // A trigger box.
  static engine::BoxCollider& AddTrigger(engine::GameObject& go, engine::Vector3 size) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.set_size(size);
    box.set_isTrigger(true);
    return box;
  }
};

}  // namespace levelobjects_test
