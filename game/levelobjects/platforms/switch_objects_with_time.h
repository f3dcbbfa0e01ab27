#pragma once
// A blinker: every `timeToSwitch` seconds of game time one of two objects is shown and the
// other hidden, in turn; the first switch (object1 shown) happens in the first frame.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class GameObject;
}

class SwitchObjectsWithTime : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> object1;
  engine::Ref<engine::GameObject> object2;
  bool enableFirst = false;
  float timeToSwitch = 1.0f;  // seconds
  float seconds = 0.0f;       // timer; a switch is due above 0

  void Update() override;

  static void Reflect(engine::TypeBuilder<SwitchObjectsWithTime>& t);
};
