#pragma once
// A guard for objects that must keep a scale of 1: any other world or local scale is reported
// and the local scale set back to (1, 1, 1).
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

class OnlyOneOnScale : public engine::Behaviour {
 public:
  void Awake() override;

  static void Reflect(engine::TypeBuilder<OnlyOneOnScale>& t);
};
