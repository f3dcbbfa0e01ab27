#pragma once
// Keeps the blob shadow under the chair: at start the shadow object leaves the player's
// hierarchy (it stays in the level scene); late in every frame it sits `yOffset` metres below
// the player root, its rotation left alone; the chair's fall hides it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"

class PlayerRefTenLevels;

class ShadowBlobSetup : public engine::Behaviour {
 public:
  float yOffset = 0.0f;  // metres below the player root
  engine::Ref<PlayerRefTenLevels> player;
  engine::Ref<engine::Transform> shadowBlob;

  void Start() override;
  void LateUpdate() override;

  void DisableShadow();

  static void Reflect(engine::TypeBuilder<ShadowBlobSetup>& t);
};
