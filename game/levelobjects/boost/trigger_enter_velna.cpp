#include "levelobjects/boost/trigger_enter_velna.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"

void TriggerEnterVelna::Awake() {
  boxCollider = GetComponent<engine::BoxCollider>();
  if (engine::BoxCollider* box = boxCollider.get()) {
    box->set_isTrigger(true);
  } else {
    engine::LogError("TriggerEnterVelna em " + gameObject().name() + ": BoxCollider não encontrado.", this);
  }
}

void TriggerEnterVelna::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Player")) VelnaEnter.Invoke();
}

void TriggerEnterVelna::Reflect(engine::TypeBuilder<TriggerEnterVelna>& t) {
  t.Base<engine::Behaviour>();
  t.Field("VelnaEnter", &TriggerEnterVelna::VelnaEnter);
  t.Field("boxCollider", &TriggerEnterVelna::boxCollider);
}
