/*
 * Drives one engine audio source for both effects and music. The effect methods choose a clip and
 * a volume and end in PlayOneShot, which does the final null checks. The music methods change the
 * source's main clip and move its volume with tweens; since these share one volume, each method
 * that starts a fade first ends or completes the earlier ones. Work that must wait for a fade-out
 * sits in its completion, which looks the source or object up again because it may be gone by
 * then.
 */
#include "audio/my_audio_source.h"

#include "audio/audio_random.h"
#include "engine/audio/volume_tween.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace GlobalAudio {

using engine::Ref;
using engine::audio::AudioClip;
using Source = engine::audio::AudioSource;

namespace {
constexpr const char* kNoSource = "AUDIO SOURCE NULO";
constexpr float kSilentVolume = 0.001f;

// A duration that can drive a fade: positive, else the fallback (also for a NaN).
float UsableDuration(float duration, float fallback) { return duration > 0.0f ? duration : fallback; }
}  // namespace

// clipInterval is not registered, as it is a running clock and not authored data.
void MyAudioSource::Reflect(engine::TypeBuilder<MyAudioSource>& t) {
  t.Field("fadeDuration", &MyAudioSource::fadeDuration);
  t.Field("audioSource", &MyAudioSource::audioSource);
}

bool MyAudioSource::isPlaying() const {
  const Source* s = audioSource.get();
  return s != nullptr && s->isPlaying();
}

// Inferred from the source's state, so a clip that has ended but is still set counts too.
// StopMusic removes the clip, after which this is false.
bool MyAudioSource::isPaused() const {
  const Source* s = audioSource.get();
  return s != nullptr && !s->isPlaying() && s->clip() != nullptr;
}

AudioClip* MyAudioSource::currentClip() const {
  const Source* s = audioSource.get();
  return s != nullptr ? s->clip() : nullptr;
}

void MyAudioSource::PlayOneShot(AudioClip* clip, float volume) {
  Source* s = audioSource.get();
  if (clip == nullptr || s == nullptr) return;
  engine::Log("VOLUME: " + engine::ShortestText(volume));
  s->PlayOneShot(clip, volume);
}

// The element is checked before the stop, so a missing clip does not cut off what is playing.
void MyAudioSource::PlayAudioClipElement(const AudioClipElement* element, bool stopPrevious) {
  if (element == nullptr || !element->clip) return;
  if (stopPrevious) {
    if (Source* s = audioSource.get()) s->Stop();
  }
  PlayOneShot(element->clip.get(), element->volume);
}

void MyAudioSource::PlayAudioListSetup(AudioListSetup* list) {
  if (list == nullptr) return;
  // The draw updates the list's lastIndex even if the pick has no clip and nothing is heard.
  const AudioClipElement* pick = list->GetRandomAudioClipElement();
  if (pick == nullptr) return;
  PlayOneShot(pick->clip.get(), pick->volume);
}

void MyAudioSource::PlayClipWithInterval(AudioClip* clip, float volume, float minInterval) {
  if (clip == nullptr) return;
  const float now = engine::Time::time();
  // With a minInterval of 0.5 and a last play at 10 s, a call at 10.3 s is dropped and one at 10.5
  // s plays. Dropped calls leave the clock alone, so they do not push the next play back.
  if (now - clipInterval < minInterval) return;
  PlayOneShot(clip, volume);
  clipInterval = now;
}

// The element is const, so its timer cannot be restarted here; a caller that skips ResetTimer gets
// another one-shot on each call.
void MyAudioSource::PlayAmbientInterval(const AmbientIntervalClipElement* element) {
  if (element == nullptr || !element->CanPlay()) return;
  PlayOneShot(element->clip.get(), element->volume);
}

void MyAudioSource::SetPitch(float pitch) {
  if (Source* s = audioSource.get()) s->set_pitch(pitch);
}

// Draws once; the pitch then stays on the source until it is set again.
void MyAudioSource::SetMinMaxRandomPitch(float min, float max) { SetPitch(AudioRandom::Range(min, max)); }

void MyAudioSource::PlayMusic(const AudioClipElement* musicClip, bool loop, bool useTimeScale) {
  Source* s = audioSource.get();
  if (s == nullptr) {
    engine::LogError(kNoSource);
    return;
  }
  if (musicClip == nullptr || !musicClip->clip) {
    engine::LogWarning("<color=red>AudioClipElement ou Clip é nulo!</color");
    return;
  }
  // Clip and volume are copied out of the element because the fade's completion runs later, when
  // the element may no longer exist.
  const Ref<AudioClip> newClip = musicClip->clip;
  const float targetVolume = musicClip->volume;
  // Only a warning: the same clip still goes through the fade and starts again.
  if (s->clip() == newClip.get() && s->isPlaying()) engine::LogWarning("<color=red>Esse audio ja esta Tocando</color>");

  // Ends earlier fades so that none goes on driving the volume against the new one.
  engine::Tweens::Kill(*s, false);
  // With a fadeDuration of 2 s, changing music takes 1 s out and 1 s in, while a start from
  // silence fades in over the full 2 s.
  const float half = fadeDuration * 0.5f;
  if (s->isPlaying() && s->clip() != nullptr) {
    engine::audio::FadeVolume(*s, 0.0f, half)
        .SetUpdate(true)
        .OnComplete([source = Ref<Source>(s), newClip, loop, targetVolume, half, useTimeScale] {
          Source* live = source.get();
          if (live == nullptr) return;
          live->set_clip(newClip.get());
          live->set_loop(loop);
          live->Play();
          live->set_volume(0.0f);
          engine::audio::FadeVolume(*live, targetVolume, half).SetUpdate(!useTimeScale);
        });
    return;
  }
  s->set_clip(newClip.get());
  s->set_loop(loop);
  // Silenced before Play, so the clip is not heard at the old volume before the fade-in begins.
  s->set_volume(0.0f);
  s->Play();
  // SetUpdate(true) means real time, so useTimeScale is passed inverted.
  engine::audio::FadeVolume(*s, targetVolume, fadeDuration).SetUpdate(!useTimeScale);
}

namespace {
// The volume goes back to 1 because a fade-out leaves it at 0, which would mute whatever uses the
// source next.
void StopAndClear(Source& s) {
  s.Stop();
  s.set_clip(nullptr);
  s.set_volume(1.0f);
}
}  // namespace

void MyAudioSource::StopMusic(bool smooth) {
  Source* s = audioSource.get();
  if (s == nullptr) {
    engine::LogError(kNoSource);
    return;
  }
  engine::Tweens::Kill(*s, false);
  // At or below 0.001 a fade would not be heard, so the source is cleared at once.
  if (s->volume() <= kSilentVolume || !smooth) {
    StopAndClear(*s);
    return;
  }
  engine::audio::FadeVolume(*s, 0.0f, fadeDuration).SetUpdate(true).OnComplete([source = Ref<Source>(s)] {
    if (Source* live = source.get()) StopAndClear(*live);
  });
}

void MyAudioSource::SetMusicPaused(bool pause) {
  Source* s = audioSource.get();
  if (s == nullptr) {
    engine::LogError(kNoSource);
    return;
  }
  if (s->clip() == nullptr) return;
  // Completes pending fades instead of dropping them, so the playing test below sees their
  // outcome: a resume during a pause fade finds the source already paused and can start it again.
  engine::Tweens::Complete(*s);
  const float half = fadeDuration * 0.5f;
  // Only a real change of state starts a fade; pausing a silent source or resuming a playing one
  // matches neither branch.
  if (pause && s->isPlaying()) {
    engine::audio::FadeVolume(*s, 0.0f, half)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true)
        .OnComplete([source = Ref<Source>(s)] {
          if (Source* live = source.get()) live->Pause();
        });
  } else if (!pause && !s->isPlaying()) {
    s->set_volume(0.0f);
    s->UnPause();
    engine::audio::FadeVolume(*s, 1.0f, half).SetEase(engine::Ease::InOutSine).SetUpdate(true);
  }
}

void MyAudioSource::TogglePauseMusic() {
  Source* s = audioSource.get();
  if (s == nullptr) {
    engine::LogError(kNoSource);
    return;
  }
  if (s->clip() == nullptr) return;
  // Switches at once and leaves volume and running fades alone, unlike SetMusicPaused.
  if (s->isPlaying()) {
    s->Pause();
  } else {
    s->UnPause();
  }
}

void MyAudioSource::CrossfadeToMusic(const AudioClipElement* musicClip, float crossfadeDuration) {
  Source* s = audioSource.get();
  if (s == nullptr) {
    engine::LogError(kNoSource);
    return;
  }
  if (musicClip == nullptr || !musicClip->clip) {
    engine::LogError("AudioClipElement ou Clip é nulo!");
    return;
  }
  const float duration = UsableDuration(crossfadeDuration, fadeDuration);
  // Returns before the fades are touched, so a clip that is already playing goes on undisturbed,
  // where PlayMusic would restart it.
  if (s->clip() == musicClip->clip.get() && s->isPlaying()) return;
  engine::Tweens::Kill(*s, false);
  if (!s->isPlaying() || s->clip() == nullptr) {
    // With nothing to fade out, this becomes a plain looping start: it fades in on real time over
    // fadeDuration, and crossfadeDuration is not used.
    PlayMusic(musicClip, true, false);
    return;
  }

  // The old music goes on from where it is in a source of its own while it fades out.
  engine::GameObject& tempObject = engine::CreateGameObject("TempMusicSource");
  // Takes over clip, volume, sample position and mixer group, so the old music continues where it
  // was. This must happen before the main source is given the new clip below. Looping keeps the
  // old clip from running out before its fade ends.
  Source& temp = tempObject.AddComponent<Source>();
  temp.set_clip(s->clip());
  temp.set_volume(s->volume());
  temp.set_timeSamples(s->timeSamples());
  temp.set_outputAudioMixerGroup(s->outputAudioMixerGroup());
  temp.set_loop(true);
  temp.Play();

  s->set_clip(musicClip->clip.get());
  s->set_volume(0.0f);
  s->set_time(0.0f);
  s->Play();

  // The temporary object is removed once it is silent; the reference is tested because the object
  // may be gone before the fade ends.
  engine::audio::FadeVolume(temp, 0.0f, duration).OnComplete([object = Ref<engine::GameObject>(tempObject)] {
    if (engine::GameObject* live = object.get()) engine::Destroy(live);
  });
  engine::audio::FadeVolume(*s, musicClip->volume, duration);
}

void MyAudioSource::SetVolume(float targetVolume, bool smooth, float duration) {
  Source* s = audioSource.get();
  if (s == nullptr) return;
  // Done for the immediate case as well, since a running fade would overwrite the value just set.
  engine::Tweens::Kill(*s, false);
  if (!smooth) {
    s->set_volume(targetVolume);
    return;
  }
  engine::audio::FadeVolume(*s, targetVolume, UsableDuration(duration, fadeDuration)).SetUpdate(true);
}

}  // namespace GlobalAudio
