#pragma once
// One audio channel: the wrapper every sound-making part embeds around an engine audio source.
// It plays effects as one-shots (single, from a list, rate-limited, ambient) and music with
// volume fades: start, stop, pause and resume, and cross-fades.
//
// Fades are volume tweens with the source as target, on real time (they run on while the game
// is paused or a scene loads) or on game time, as each operation says. Fade completions hold
// only the source and plain values, never the channel, so a channel may die before its fades.
#include "audio/ambient_interval_clip_element.h"
#include "audio/audio_clip_element.h"
#include "audio/audio_list_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace GlobalAudio {

struct MyAudioSource {
  float fadeDuration = 2.0f;  // seconds
  engine::Ref<engine::audio::AudioSource> audioSource;
  float clipInterval = 0.0f;  // game time (seconds) of the last rate-limited play

  engine::audio::AudioSource* AudioSource() const { return audioSource.get(); }
  // A source is set and its main clip plays.
  bool isPlaying() const;
  // A source is set, it does not play and it has a clip.
  bool isPaused() const;
  engine::audio::AudioClip* currentClip() const;

  // --- effects
  // Plays the clip once over whatever the source plays. Logs "VOLUME: <volume>".
  void PlayOneShot(engine::audio::AudioClip* clip, float volume);
  // The common way to play an effect; nothing for a missing element or clip.
  void PlayAudioClipElement(const AudioClipElement* element, bool stopPrevious);
  // A random element of the list, never the same twice in a row.
  void PlayAudioListSetup(AudioListSetup* list);
  // A one-shot at most once per `minInterval` seconds of game time (one clock per channel).
  void PlayClipWithInterval(engine::audio::AudioClip* clip, float volume, float minInterval);
  // Plays the element once its time has come; the caller resets its timer.
  void PlayAmbientInterval(const AmbientIntervalClipElement* element);
  void SetPitch(float pitch);
  void SetMinMaxRandomPitch(float min, float max);

  // --- music
  // Fades out what plays (half the fade, real time), then starts the clip and fades it in to
  // the element's volume; from silence the fade-in takes the whole fade. The fade-in runs on
  // game time with `useTimeScale`, else on real time.
  void PlayMusic(const AudioClipElement* musicClip, bool loop, bool useTimeScale);
  // Stops at once (not smooth, or already silent) or after a real-time fade-out; the source
  // ends without clip at volume 1.
  void StopMusic(bool smooth);
  // Pauses after a half-fade to silence, or resumes with a half-fade to full volume (real time,
  // in-out sine). Pending fades complete first.
  void SetMusicPaused(bool pause);
  void TogglePauseMusic();
  // Cross-fades over `crossfadeDuration` seconds of game time (the fade duration when 0 or
  // less): the old music goes on in a temporary "TempMusicSource" object while it fades out.
  void CrossfadeToMusic(const AudioClipElement* musicClip, float crossfadeDuration);
  // Sets the volume at once, or fades to it on real time over `duration` (the fade duration
  // when 0 or less).
  void SetVolume(float targetVolume, bool smooth, float duration);

  static void Reflect(engine::TypeBuilder<MyAudioSource>& t);
};

}  // namespace GlobalAudio
