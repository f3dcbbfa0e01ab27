#pragma once
// Switches the listed components off when its object is created, in list order. Entries that
// are empty or have no enabled switch (not a Behaviour) are passed over.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

class DisableInAwake : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Component>> scripts;

  void Awake() override;

  static void Reflect(engine::TypeBuilder<DisableInAwake>& t);
};
