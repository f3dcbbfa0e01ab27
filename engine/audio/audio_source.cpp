/*
 * Plays one main clip and any number of overlapping one-shots, adding them to the audio service's
 * output buffer. Enabling registers the source with the service, which calls MixInto for each
 * block; disabling stops all voices and unregisters it. Positions are counted in clip frames as
 * doubles, so that pitch can move them by fractions. The main clip and the one-shots share the
 * pause flag, volume, pitch and mixer group.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "voice_mixing.h"

namespace engine::audio {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Base<Behaviour>();
  t.Field("clip", &AudioSource::clip_);
  t.Field("outputAudioMixerGroup", &AudioSource::output_);
  t.Field("playOnAwake", &AudioSource::playOnAwake_);
  t.Field("loop", &AudioSource::loop_);
  t.Field("mute", &AudioSource::mute_);
  t.Field("volume", &AudioSource::volume_);
  t.Field("pitch", &AudioSource::pitch_);
  t.Operation("Play", &AudioSource::Play);
  t.Operation("Stop", &AudioSource::Stop);
  t.Operation("Pause", &AudioSource::Pause);
  t.Operation("UnPause", &AudioSource::UnPause);
}

void AudioSource::set_clip(AudioClip* clip) {
  // A dangling reference also reads as null, so setting null over one must go on, to clear it and
  // reset playback.
  if (clip == clip_.get() && !clip_.IsDangling()) return;
  clip_ = clip;
  playing_ = false;
  position_ = 0.0;
  // The pause flag holds the one-shots too. While any remain it is kept, or changing the clip
  // would set them going again.
  if (oneShots_.empty()) paused_ = false;
}

void AudioSource::set_volume(float volume) {
  if (std::isfinite(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::set_pitch(float pitch) {
  if (std::isfinite(pitch)) pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

float AudioSource::time() const {
  const AudioClip* c = clip_.get();
  if (c == nullptr || c->frequency() <= 0) return 0.0f;
  return static_cast<float>(position_ / c->frequency());
}

void AudioSource::set_time(float seconds) {
  const AudioClip* c = clip_.get();
  if (c == nullptr || !std::isfinite(seconds)) return;
  // At 44100 Hz, 1.5 seconds is frame 66150. Times outside the clip go to its nearest end.
  position_ = std::clamp(static_cast<double>(seconds) * c->frequency(), 0.0, static_cast<double>(c->samples()));
}

int AudioSource::timeSamples() const { return static_cast<int>(position_); }

void AudioSource::set_timeSamples(int frames) {
  const AudioClip* c = clip_.get();
  if (c == nullptr) return;
  position_ = static_cast<double>(std::clamp(frames, 0, c->samples()));
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  LogWarning("Can not play a disabled audio source", this);
  return false;
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  AudioClip* c = clip_.get();
  if (c == nullptr || !c->EnsureLoaded()) return;
  // Play on a playing or paused source starts over. On a stopped one the position is kept, so a
  // set_time made before Play takes effect.
  if (playing_ || paused_) position_ = 0.0;
  playing_ = true;
  paused_ = false;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0.0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // An idle source ignores Pause, so the flag cannot hold back a one-shot started later.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (clip == nullptr || !std::isfinite(volumeScale) || !CanPlay() || !clip->EnsureLoaded()) return;
  // A scale above 1 is kept, so a one-shot may be louder than the source's volume. While the
  // source is paused, the new voice waits with the others.
  oneShots_.push_back({Ref<AudioClip>(clip), 0.0, std::max(0.0f, volumeScale)});
}

void AudioSource::MixInto(float* out, int frames, int sampleRate, int channels) {
  if (paused_ || frames <= 0) return;
  // A muted source is mixed at zero gain rather than skipped, so its voices move on and end on
  // time.
  float gain = mute_ ? 0.0f : volume_;
  const AudioMixerGroup* group = output_.get();
  if (out != nullptr && group != nullptr) gain *= group->audioMixer().GroupGain(*group);
  // No output: the voices only move on.
  const auto play = [&](const AudioClip& clip, double& position, double step, bool loop, float voiceGain) {
    return out != nullptr ? MixVoice(clip, position, step, loop, voiceGain, out, frames, channels)
                          : AdvanceVoice(clip, position, step, loop, frames);
  };

  if (playing_) {
    const AudioClip* c = clip_.get();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 in a 44100 Hz output steps by 0.5.
    // A negative pitch steps backwards.
    const double step = c != nullptr ? static_cast<double>(pitch_) * c->frequency() / sampleRate : 0.0;
    if (c == nullptr || !play(*c, position_, step, loop_, gain)) {
      playing_ = false;
      position_ = 0.0;
    }
  }
  for (OneShot& shot : oneShots_) {
    const AudioClip* c = shot.clip.get();
    const double step = c != nullptr ? static_cast<double>(pitch_) * c->frequency() / sampleRate : 0.0;
    if (c == nullptr || !play(*c, shot.position, step, false, gain * shot.volumeScale)) {
      // Only emptied here, because erasing would upset the running loop. The erase below removes
      // it, along with shots whose clip was destroyed.
      shot.clip.Reset();  // finished
    }
  }
  std::erase_if(oneShots_, [](const OneShot& shot) { return !shot.clip; });
  if (!playing_ && oneShots_.empty()) paused_ = false;
}

void AudioSource::Awake() {
  // Authored values bypass the setters.
  volume_ = std::isfinite(volume_) ? std::clamp(volume_, 0.0f, 1.0f) : 1.0f;
  pitch_ = std::isfinite(pitch_) ? std::clamp(pitch_, -3.0f, 3.0f) : 1.0f;
}

void AudioSource::OnEnable() {
  if (Runtime* runtime = Runtime::Current()) runtime->Service<AudioService>().Register(*this);
  // Checked on each enable, not just the first. OnDisable has reset the position, so the clip
  // starts from its beginning.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (Runtime* runtime = Runtime::Current()) {
    if (AudioService* service = runtime->FindService<AudioService>()) service->Unregister(*this);
  }
}

}  // namespace engine::audio
