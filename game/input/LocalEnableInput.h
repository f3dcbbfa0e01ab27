#pragma once
// Makes sure the shared input set exists and has every map enabled when its object is created;
// disables every map when it is destroyed (its scene unloads).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "input/MapStateDebug.h"

class LocalEnableInput : public engine::Behaviour {
 public:
  std::vector<GameManager::MapStateDebug> mapsState;

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<LocalEnableInput>& t);
};
