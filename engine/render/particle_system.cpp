/*
 * Keeps a playback clock for an effect: Play restarts it from zero, Update adds the frame's delta
 * time, and a non-looping effect ends itself once the clock reaches its duration.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/core/type_registry.h"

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
  // Looping effects let the clock run on past duration without wrapping it.
  if (!loop && time_ >= duration) playing_ = false;
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("duration", &ParticleSystem::duration);
  t.Field("loop", &ParticleSystem::loop);
  t.Operation("Play", &ParticleSystem::Play);
  t.Operation("Stop", &ParticleSystem::Stop);
}

}  // namespace engine
