/*
 * Fires projectiles on a timer: `seconds` starts at minus the interval, Update adds frame time,
 * and a value above zero calls Shoot. Shoot checks the lists and indices, has Fire spawn and push
 * a copy of an ammo template, then advances the muzzle, force and angle indices and restarts the
 * timer. Fire reads the force and angle indices before they advance, so that order matters.
 */
#include "levelobjects/cannons/cannon_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "levelobjects/cannons/cannon_ammo.h"

namespace {

// Directions shorter than this give no push.
constexpr float kMinDirectionLength = 0.00001f;

// How long a muzzle effect shows: its longest particle effect (looping ones count once).
float EffectSeconds(const engine::GameObject& effect) {
  // Starting from zero means an effect without particle systems gets no display time.
  float seconds = 0.0f;
  for (const engine::ParticleSystem* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    seconds = std::max(seconds, system->duration);
  }
  return seconds;
}

// Steps to the next index and round to the start: with a count of 3, 0, 1, 2 lead to 1, 2, 0. The
// empty case is split off because a remainder by zero is undefined.
int Wrap(int index, size_t count) { return count == 0 ? 0 : (index + 1) % static_cast<int>(count); }

// The indices are registered fields, so authored values can lie outside their lists; negatives are
// refused before the cast to unsigned.
bool InRange(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

}  // namespace

// This only reports. The component stays enabled, and CanFire refuses shots while one of these
// lists is empty.
void CannonManager::Awake() {
  if (shootForces.empty()) engine::LogError("shootForces.Length == 0", this);
  if (horizontalRandomAlgles.empty()) engine::LogError("horizontalRandomAlgles.Length == 0", this);
  if (shootOrigins.empty()) engine::LogError("shootOrigins.Length == 0", this);
}

// Holds indices rather than ammo: a list of three templates gives 0, 1, 2.
void CannonManager::RefillAmmoPool() {
  ammoIndexPool.clear();
  for (int i = 0; i < static_cast<int>(ammoPrefabList.size()); ++i) ammoIndexPool.push_back(i);
}

void CannonManager::Start() {
  RefillAmmoPool();
  for (const auto& ammo : ammoPrefabList) {
    // Templates may be objects in the scene, and switching them off keeps them from acting as
    // projectiles. Fire switches its copies on again.
    if (CannonAmmo* templateAmmo = ammo.get()) templateAmmo->gameObject().SetActive(false);
  }
  // The opening shot uses the authored ammoIndex and draws nothing from the pool.
  if (startShoot) Shoot(ammoIndex, shootOriginIndex);
  // Needed even after Shoot, which returns before setting the timer when CanFire refuses, and is
  // not called at all without startShoot.
  seconds = -intervalToShoot;
}

void CannonManager::Update() {
  if (seconds > 0.0f) {
    // Draws without putting back, so the templates in a full pool each come up once before it is
    // refilled. The last of one round can still be the first of the next.
    if (randomAmmoIdex && !ammoIndexPool.empty()) {
      const int pick = engine::Random::Range(0, static_cast<int>(ammoIndexPool.size()));
      ammoIndex = ammoIndexPool[static_cast<size_t>(pick)];
      ammoIndexPool.erase(ammoIndexPool.begin() + pick);
      if (ammoIndexPool.empty()) RefillAmmoPool();
    }
    Shoot(ammoIndex, shootOriginIndex);
  }
  // The timer stops growing once it reaches 0.1, which keeps it bounded while shots are refused.
  // With an interval of 2 it climbs from -2 and fires on the first update that finds it above
  // zero.
  if (seconds < 0.1f) seconds += engine::Time::deltaTime();
}

bool CannonManager::CanFire() const {
  return !shootForces.empty() && !horizontalRandomAlgles.empty() && !shootOrigins.empty() && !ammoPrefabList.empty();
}

bool CannonManager::Shoot(int ammo, int muzzleIndex) {
  if (!CanFire()) return false;
  if (InRange(muzzleIndex, shootOrigins.size()) && InRange(ammo, ammoPrefabList.size())) {
    Fire(*ammoPrefabList[static_cast<size_t>(ammo)], shootOrigins[static_cast<size_t>(muzzleIndex)]);
  } else {
    engine::LogError("CannonManager em " + gameObject().name() + ": munição ou saída fora da lista.", this);
  }
  // The indices advance even when the shot was rejected for a bad index or a missing reference, so
  // one bad muzzle does not hold up the rest. They wrap separately: 2 muzzles with 3 forces repeat
  // their pairing after 6 shots.
  shootOriginIndex = Wrap(shootOriginIndex, shootOrigins.size());
  shootForcesIndex = Wrap(shootForcesIndex, shootForces.size());
  horizontalAnglesIndex = Wrap(horizontalAnglesIndex, horizontalRandomAlgles.size());
  seconds = -intervalToShoot;
  return true;
}

void CannonManager::Fire(const engine::Ref<CannonAmmo>& ammo, ShootOrigin& muzzle) {
  const engine::Transform* origin = muzzle.origin.get();
  const CannonAmmo* source = ammo.get();
  // Checked before the effect and sound, so a shot that cannot be made shows and plays nothing.
  if (origin == nullptr || source == nullptr) {
    engine::LogError("CannonManager em " + gameObject().name() + ": origin ou munição não referenciado.", this);
    return;
  }
  ShowMuzzleEffect(muzzle);
  muzzle.audioSourceSetup.PlayAudioClipElement(&explosionClip, false);

  CannonAmmo& shot = engine::Instantiate(*source, origin->position(), engine::Quaternion::identity());
  // The template was switched off in Start, so its copy must be switched on. This is done before
  // rb is read, since CannonAmmo::Awake hands rb to OwnBody.
  shot.gameObject().SetActive(true);
  engine::Rigidbody* body = shot.rb.get();
  if (body == nullptr) return;
  body->set_mass(ammoMass);
  shot.maxVelocity = ammoMaxVelocity;
  // The random pick leaves horizontalAnglesIndex alone; Shoot still advances it.
  const int angle = randomAnglesIndex ? engine::Random::Range(0, static_cast<int>(horizontalRandomAlgles.size()))
                                      : horizontalAnglesIndex;
  const float degrees =
      InRange(angle, horizontalRandomAlgles.size()) ? horizontalRandomAlgles[static_cast<size_t>(angle)] : 0.0f;
  // Turns the muzzle's forward about the world's vertical, which swings the shot sideways without
  // changing its elevation.
  engine::Vector3 direction = engine::Quaternion::AngleAxis(degrees, engine::Vector3::up()) * origin->forward();
  direction = direction.magnitude() < kMinDirectionLength ? engine::Vector3::zero() : direction.normalized();
  const float force =
      InRange(shootForcesIndex, shootForces.size()) ? shootForces[static_cast<size_t>(shootForcesIndex)] : 0.0f;
  // An impulse is divided by mass, which is why ammoMass is set first: a force of 500 on a mass of
  // 5 gives 100 m/s. CannonAmmo::FixedUpdate then cuts anything above ammoMaxVelocity.
  body->AddForce(direction * force, engine::ForceMode::Impulse);
}

void CannonManager::ShowMuzzleEffect(const ShootOrigin& muzzle) {
  const engine::GameObject* source = explosionParticle.get();
  const engine::Transform* point = muzzle.particlePoint.get();
  // The effect is optional; without a template or a point the shot goes ahead unseen.
  if (source == nullptr || point == nullptr) return;
  engine::GameObject& effect = engine::Instantiate(*source, point->position(), engine::Quaternion::identity());
  // Replaces the copy's own scale, so particleSize is the final local scale and not a factor on
  // the template's.
  effect.transform().SetLocalScale(engine::Vector3::one() * muzzle.particleSize);
  effect.SetActive(true);  // a template kept inactive in the scene makes inactive copies
  // The delay lets the longest particle system run its duration before the copy goes.
  engine::Destroy(effect, EffectSeconds(effect));
}

void CannonManager::ShootOrigin::Reflect(engine::TypeBuilder<ShootOrigin>& t) {
  t.Field("origin", &ShootOrigin::origin);
  t.Field("particleSize", &ShootOrigin::particleSize);
  t.Field("particlePoint", &ShootOrigin::particlePoint);
  t.Field("audioSourceSetup", &ShootOrigin::audioSourceSetup);
}

// Running state is registered beside the settings. Start rebuilds the pool and resets the timer,
// while the three shot indices begin from their loaded values.
void CannonManager::Reflect(engine::TypeBuilder<CannonManager>& t) {
  t.Base<engine::Behaviour>();
  t.Field("explosionParticle", &CannonManager::explosionParticle);
  t.Field("explosionClip", &CannonManager::explosionClip);
  t.Field("ammoPrefabList", &CannonManager::ammoPrefabList);
  t.Field("ammoIndexPool", &CannonManager::ammoIndexPool);
  t.Field("randomAmmoIdex", &CannonManager::randomAmmoIdex);
  t.Field("ammoIndex", &CannonManager::ammoIndex);
  t.Field("ammoMass", &CannonManager::ammoMass);
  t.Field("ammoMaxVelocity", &CannonManager::ammoMaxVelocity);
  t.Field("intervalToShoot", &CannonManager::intervalToShoot);
  t.Field("startShoot", &CannonManager::startShoot);
  t.Field("randomAnglesIndex", &CannonManager::randomAnglesIndex);
  t.Field("shootForces", &CannonManager::shootForces);
  t.Field("horizontalRandomAlgles", &CannonManager::horizontalRandomAlgles);
  t.Field("shootOrigins", &CannonManager::shootOrigins);
  t.Field("shootOriginIndex", &CannonManager::shootOriginIndex);
  t.Field("shootForcesIndex", &CannonManager::shootForcesIndex);
  t.Field("horizontalAnglesIndex", &CannonManager::horizontalAnglesIndex);
  t.Field("seconds", &CannonManager::seconds);
}
