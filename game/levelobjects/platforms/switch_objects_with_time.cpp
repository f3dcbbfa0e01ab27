/*
 * Toggles two objects in opposite states from a single timer that climbs from -timeToSwitch past
 * zero. Either reference may be null; the other object still switches.
 */
#include "levelobjects/platforms/switch_objects_with_time.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

void SwitchObjectsWithTime::Update() {
  // Starting at 0, the first frame with a positive delta is already above zero and switches.
  if (seconds < 0.1f) seconds += engine::Time::deltaTime();
  if (seconds <= 0.0f) return;
  enableFirst = !enableFirst;
  if (engine::GameObject* first = object1.get()) first->SetActive(enableFirst);
  if (engine::GameObject* second = object2.get()) second->SetActive(!enableFirst);
  // Any overshoot is dropped. At 0.25 s per frame, -1 reaches exactly 0 after four frames, which
  // is not yet due, and switches on the fifth.
  seconds = -timeToSwitch;
}

void SwitchObjectsWithTime::Reflect(engine::TypeBuilder<SwitchObjectsWithTime>& t) {
  t.Base<engine::Behaviour>();
  t.Field("object1", &SwitchObjectsWithTime::object1);
  t.Field("object2", &SwitchObjectsWithTime::object2);
  t.Field("enableFirst", &SwitchObjectsWithTime::enableFirst);
  t.Field("timeToSwitch", &SwitchObjectsWithTime::timeToSwitch);
  t.Field("seconds", &SwitchObjectsWithTime::seconds);
}
