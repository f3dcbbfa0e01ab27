#pragma once
// Leftovers of the legacy interface without fields or behaviour, kept because content may still
// name them.
#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"

namespace OldUIManager {

class ButtonSetupManagerSceneOld final : public engine::Behaviour {
 public:
  static void Reflect(engine::TypeBuilder<ButtonSetupManagerSceneOld>& t);
};

class LevelsManagerOld final : public engine::DataAsset {
 public:
  static void Reflect(engine::TypeBuilder<LevelsManagerOld>& t);
};

// Its start and per-frame steps are empty.
class LevelScoreSetupUI final : public engine::Behaviour {
 public:
  static void Reflect(engine::TypeBuilder<LevelScoreSetupUI>& t);
};

}  // namespace OldUIManager
