#pragma once
// AudioSource: plays one main clip (play, stop, pause, loop, position) and any number of
// one-shots layered over it, at its volume and pitch, through its output mixer group.
//
// Playback advances with real time as the output device consumes it (the time scale does not
// slow it), at the end of each frame. Pause freezes the main clip and the one-shots; Stop ends
// both. Disabling the component (or its object) stops it; enabling it plays the clip again when
// playOnAwake is set.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine::audio {

class AudioSource final : public Behaviour {
 public:
  AudioClip* clip() const { return clip_.get(); }
  // Assigning another clip stops the main clip and rewinds it.
  void set_clip(AudioClip* clip);
  AudioMixerGroup* outputAudioMixerGroup() const { return output_.get(); }
  void set_outputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void set_mute(bool mute) { mute_ = mute; }
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool play) { playOnAwake_ = play; }
  // 0..1; values outside are clamped and a value that is not a finite number is ignored.
  float volume() const { return volume_; }
  void set_volume(float volume);
  // Playback rate, -3..3 (1 = normal, 2 = an octave up and twice as fast); non-finite ignored.
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);

  // Position of the main clip in seconds (and in frames). Setting it on a stopped source makes
  // the next Play start there; values are clamped to the clip.
  float time() const;
  void set_time(float seconds);
  int timeSamples() const;
  void set_timeSamples(int frames);

  // True while the main clip plays (not while paused, not for one-shots alone).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  // Starts the main clip: from the set position when stopped, from the start when it plays or
  // is paused. Nothing without a clip; a warning on a disabled source.
  void Play();
  // Ends the main clip and every one-shot, and rewinds.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever plays, at volume * volumeScale; it never loops.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);

  // Adds this source's voices to `out` (interleaved, `channels` values per frame) for `frames`
  // frames at `sampleRate`, and advances them; with no `out`, only advances them. Called by the
  // AudioService.
  void MixInto(float* out, int frames, int sampleRate, int channels);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<AudioSource>& t);

 private:
  struct OneShot {
    Ref<AudioClip> clip;
    double position = 0.0;  // frames of the clip
    float volumeScale = 1.0f;
  };
  bool CanPlay() const;

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  bool playOnAwake_ = true;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;

  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0.0;  // frames of the main clip
  std::vector<OneShot> oneShots_;
};

}  // namespace engine::audio
