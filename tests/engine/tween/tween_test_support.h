#pragma once
// A runtime with frames of exactly representable lengths, and a float the tweens drive.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/tween/tweens.h"
#include "runtime_fixture.h"

namespace tween_testing {

// A scene object that owns tweened values.
class Prop : public engine::Behaviour {
 public:
  float value = 0.0f;
  int sets = 0;
};

class TweenTest : public testing_support::RuntimeTest {
 protected:
  // One frame of `seconds` (0.25 s unless told: exact in binary, below maximumDeltaTime).
  void Frame(float seconds = 0.25f) { runtime().Frame(seconds); }
  void Frames(int count, float seconds = 0.25f) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }
  // `x` from its current value to `end` over `seconds`, linear.
  engine::Tween XTo(float end, float seconds, const engine::Object* target = nullptr) {
    return engine::Tweens::To(target, [this] { return x; }, [this](float v) { x = v; }, end, seconds)
        .SetEase(engine::Ease::Linear);
  }
  // The prop's value to `end` over `seconds`, linear, with the prop as target.
  static engine::Tween PropTo(Prop& prop, float end, float seconds) {
    Prop* p = &prop;
    return engine::Tweens::To(
               p, [p] { return p->value; },
               [p](float v) {
                 p->value = v;
                 ++p->sets;
               },
               end, seconds)
        .SetEase(engine::Ease::Linear);
  }
  Prop& MakeProp(const char* name = "Prop") { return engine::CreateGameObject(name).AddComponent<Prop>(); }

  float x = 0.0f;
};

}  // namespace tween_testing
