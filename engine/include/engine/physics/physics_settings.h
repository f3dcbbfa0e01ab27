#pragma once
// Authored physics settings: gravity, whether queries hit triggers, and the pairs of layers
// (by name) that do not collide. Applied with Physics::ApplySettings.
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"

namespace engine {

struct LayerPair {
  std::string layerA;
  std::string layerB;

  static void Reflect(TypeBuilder<LayerPair>& t);
};

class PhysicsSettings : public DataAsset {
 public:
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  std::vector<LayerPair> ignoredLayerPairs;

  static void Reflect(TypeBuilder<PhysicsSettings>& t);
};

}  // namespace engine
