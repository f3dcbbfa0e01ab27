/*
 * Keeps a list of bodies through the trigger callbacks and turns it into a mass and an event in
 * Update. BreakeablePlatformOld polls the resulting currentMassOnTop, so a body that enters counts
 * for it only after the next Update here.
 */
#include "levelobjects/platforms/trigger_weight.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/own_parts.h"

void TriggerWeight::Start() {
  LevelObjects::OwnTrigger(*this, area);
}

void TriggerWeight::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.gameObject().GetComponent<engine::Rigidbody>();
  if (body == nullptr) return;
  // A body with several colliders on its object can enter more than once; listing it once keeps
  // its mass from being added twice.
  if (std::none_of(rbGettedList.begin(), rbGettedList.end(), [body](const auto& r) { return r.get() == body; })) {
    rbGettedList.emplace_back(body);
  }
  engine::Log("Rb entrou em '" + gameObject().name() + "' é " + other.name());
}

void TriggerWeight::OnTriggerExit(engine::Collider& other) {
  engine::Rigidbody* body = other.gameObject().GetComponent<engine::Rigidbody>();
  if (body == nullptr) return;
  std::erase_if(rbGettedList, [body](const engine::Ref<engine::Rigidbody>& r) { return r.get() == body; });
  engine::Log("Rb saiu de '" + gameObject().name() + "' é " + other.name());
}

void TriggerWeight::Update() {
  // Summed afresh each frame, so a body whose mass changes while inside is weighed at its new
  // value. Bodies of 80 and 20 kg give 100.
  float mass = 0.0f;
  for (const auto& body : rbGettedList) {
    // A reference that no longer yields a body adds nothing.
    if (const engine::Rigidbody* b = body.get()) mass += b->mass();
  }
  currentMassOnTop = mass;
  weightOnTop = mass > 0.0f;
  if (weightOnTop) {
    // Raised per frame and not on change, so listeners must cope with repeated calls.
    OnWeightTop.Invoke();
  } else {
    OffWeightTop.Invoke();
  }
}

void TriggerWeight::Reflect(engine::TypeBuilder<TriggerWeight>& t) {
  t.Base<engine::Behaviour>();
  t.Field("OnWeightTop", &TriggerWeight::OnWeightTop);
  t.Field("OffWeightTop", &TriggerWeight::OffWeightTop);
  t.Field("weightOnTop", &TriggerWeight::weightOnTop);
  t.Field("rbGettedList", &TriggerWeight::rbGettedList);
  t.Field("currentMassOnTop", &TriggerWeight::currentMassOnTop);
  t.Field("area", &TriggerWeight::area);
}
