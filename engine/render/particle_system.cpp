#include "engine/render/particle_system.h"

#include "engine/core/time.h"

namespace engine {

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0.0f;
  ++playCount_;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (!loop && time_ >= duration) playing_ = false;
}

}  // namespace engine
