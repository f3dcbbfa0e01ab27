#pragma once
// A cannon: every `intervalToShoot` seconds of game time it fires a clone of one of its ammo
// templates from one of its muzzles, with an impulse of one of its forces along the muzzle's
// forward axis turned about the vertical by one of its angles, and shows a muzzle effect with
// a sound. Muzzles, forces and angles each cycle on their own; the ammo is the same every shot,
// or each template once per round in random order. A cannon with no muzzle, force, angle or
// ammo does not fire.
#include <vector>

#include "audio/audio_clip_element.h"
#include "audio/my_audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CannonAmmo;

class CannonManager : public engine::Behaviour {
 public:
  struct ShootOrigin {
    engine::Ref<engine::Transform> origin;  // where shots start; its forward axis is the firing direction
    float particleSize = 1.0f;              // uniform scale of the muzzle effect
    engine::Ref<engine::Transform> particlePoint;  // where the muzzle effect appears
    GlobalAudio::MyAudioSource audioSourceSetup;    // the muzzle's sound channel

    static void Reflect(engine::TypeBuilder<ShootOrigin>& t);
  };

  engine::Ref<engine::GameObject> explosionParticle;  // the muzzle effect's template
  GlobalAudio::AudioClipElement explosionClip;        // the shot's sound
  std::vector<engine::Ref<CannonAmmo>> ammoPrefabList;  // ammo templates in the scene
  std::vector<int> ammoIndexPool;  // ammo not yet fired in this random round
  bool randomAmmoIdex = false;
  int ammoIndex = 0;          // the ammo fired next
  float ammoMass = 0.0f;      // kilograms
  float ammoMaxVelocity = 0.0f;  // m/s
  float intervalToShoot = 1.0f;  // seconds
  bool startShoot = false;
  bool randomAnglesIndex = false;
  std::vector<float> shootForces;             // impulses, N s
  std::vector<float> horizontalRandomAlgles;  // degrees about the world vertical
  std::vector<ShootOrigin> shootOrigins;
  int shootOriginIndex = 0;
  int shootForcesIndex = 0;
  int horizontalAnglesIndex = 0;
  float seconds = 0.0f;  // timer; a shot is due above 0

  void Awake() override;
  void Start() override;
  void Update() override;

  // Fires the ammo at `ammo` from the muzzle at `muzzle` and moves the muzzle, force and angle
  // cursors on; false when the cannon cannot fire.
  bool Shoot(int ammo, int muzzle);
  bool CanFire() const;

  static void Reflect(engine::TypeBuilder<CannonManager>& t);

 private:
  void RefillAmmoPool();
  void Fire(const engine::Ref<CannonAmmo>& ammo, ShootOrigin& muzzle);
  void ShowMuzzleEffect(const ShootOrigin& muzzle);
};
