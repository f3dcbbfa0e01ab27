#pragma once
// A runtime with the game's audio types, long test clips and channels on sources of their own.
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/my_audio_source.h"
#include "audio/register_types.h"
#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/tween/tweens.h"
#include "runtime_fixture.h"

namespace audio_test {

class AudioTest : public testing_support::RuntimeTest {
 protected:
  AudioTest() { GlobalAudio::RegisterTypes(); }

  // A clip of `seconds` of a constant level, owned by the test.
  engine::audio::AudioClip* Clip(const std::string& name, float seconds = 30.0f) {
    clips_.push_back(engine::audio::AudioClip::Constant(name, 0.5f, seconds, 8000));
    return clips_.back().get();
  }
  GlobalAudio::AudioClipElement Element(engine::audio::AudioClip* clip, float volume = 1.0f) {
    GlobalAudio::AudioClipElement e;
    e.clip = clip;
    e.volume = volume;
    return e;
  }
  // A channel on a new object's source (playOnAwake off, as the game's channels are authored).
  GlobalAudio::MyAudioSource Channel(const std::string& name = "Channel") {
    auto& source = engine::CreateGameObject(name).AddComponent<engine::audio::AudioSource>();
    source.set_playOnAwake(false);
    GlobalAudio::MyAudioSource channel;
    channel.audioSource = &source;
    return channel;
  }
  // Frames of the fixed 1/60 s delta until `seconds` of real time have passed, plus one so
  // tweens ending exactly then have completed.
  void RunPast(double seconds) {
    RunFor(seconds);
    Step();
  }
  int Count(const std::string& text) { return log().Count(text); }

 private:
  std::vector<std::unique_ptr<engine::audio::AudioClip>> clips_;
};

}  // namespace audio_test
