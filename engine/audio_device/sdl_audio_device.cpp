/*
 * Plays the game's mix through an SDL output device. On the game thread, Advance tops up a ring
 * buffer with freshly rendered samples; on SDL's audio thread, Callback drains it and fills gaps
 * with silence. The ring is the only mutable state the two threads share while playing, and its
 * two atomic indices replace a lock. Open must succeed before Advance is called, because it
 * creates the ring.
 */
#include "engine/audio_device/sdl_audio_device.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/sdl/sdl_library.h"

namespace engine::audio {

using sdl::Sdl;

namespace {

// One producer (the game thread), one consumer (SDL's audio thread); indices only grow.
class SampleRing {
 public:
  // Capacity counts single samples, not frames.
  explicit SampleRing(size_t capacity) : data_(capacity) {}
  size_t capacity() const { return data_.size(); }
  // The indices are never wrapped, so their difference is the fill level and a full ring differs
  // from an empty one.
  size_t available() const { return write_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire); }

  // Does not check for room: the caller must, or unread samples are overwritten.
  void Push(const float* samples, size_t count) {
    const size_t w = write_.load(std::memory_order_relaxed);
    for (size_t i = 0; i < count; ++i) data_[(w + i) % data_.size()] = samples[i];
    // Published after the copy, so a consumer that sees the new index also sees the samples.
    write_.store(w + count, std::memory_order_release);
  }
  // Copies up to `count` samples; the rest of `out` is left for the caller to silence.
  size_t Pop(float* out, size_t count) {
    const size_t r = read_.load(std::memory_order_relaxed);
    const size_t have = std::min(count, write_.load(std::memory_order_acquire) - r);
    for (size_t i = 0; i < have; ++i) out[i] = data_[(r + i) % data_.size()];
    // Frees the slots only after they have been copied out, so the producer cannot reuse them too
    // early.
    read_.store(r + have, std::memory_order_release);
    return have;
  }

 private:
  std::vector<float> data_;
  std::atomic<size_t> write_{0};
  std::atomic<size_t> read_{0};
};

class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override {
    // Closing the device ends the callbacks, which use ring_; the ring itself is destroyed after
    // this body.
    if (device_ != 0) Sdl().CloseAudioDevice(device_);
    if (started_) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
  }

  Status Open(const AudioDeviceOptions& options) {
    if (Status opened = sdl::Open(); !opened) return Status::Fail("no sound: " + opened.message());
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) return Status::Fail(std::string("no sound: ") + Sdl().GetError());
    // Set right away so the destructor undoes the init even if opening the device fails next.
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = std::clamp(options.sampleRate, 8000, 192000);
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(std::clamp(options.channels, 1, 8));
    want.samples = static_cast<Uint16>(std::clamp(options.deviceBufferFrames, 64, 8192));
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The device may change rate and channel count but not the sample format, since Callback
    // treats the stream as floats.
    device_ = Sdl().OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return Status::Fail(std::string("no sound device: ") + Sdl().GetError());
    // From here on the values the device really got count, not the requested ones.
    sampleRate_ = have.freq;
    channels_ = have.channels;
    bufferFrames_ = have.samples;
    // With 0.05 s at 48000 Hz and a 1024-frame buffer: 2400 + 1024 = 3424 frames.
    latencyFrames_ = static_cast<size_t>(std::max(0.0, options.latencySeconds) * sampleRate_) + bufferFrames_;
    // Room for the latency plus a long frame (a third of a second, the game's longest step).
    ring_ = std::make_unique<SampleRing>((latencyFrames_ + static_cast<size_t>(sampleRate_ / 3) + bufferFrames_) *
                                         static_cast<size_t>(channels_));
    // SDL opens devices paused. Starting comes last because the callback needs ring_ at once.
    Sdl().PauseAudioDevice(device_, 0);
    return Status::Ok();
  }

  int sampleRate() const override { return sampleRate_; }
  int channels() const override { return channels_; }

  void Advance(AudioService& service, double seconds) override {
    const size_t ch = static_cast<size_t>(channels_);
    const size_t queued = ring_->available() / ch;
    // Mix enough to cover this frame's time and stay `latency` ahead of the device.
    const size_t frameNeed = static_cast<size_t>(std::max(0.0, seconds) * sampleRate_);
    // With the 3424 frames above, a 1/60 s step needs only 800 + 1024, so the latency decides; a
    // 0.2 s step raises the target to 10624.
    size_t wanted = std::max(latencyFrames_, frameNeed + bufferFrames_);
    if (queued >= wanted) return;
    size_t frames = wanted - queued;
    // The audio thread can only free more room meanwhile, so this figure stays valid until Push.
    const size_t room = (ring_->capacity() - ring_->available()) / ch;
    frames = std::min(frames, room);
    if (frames == 0) return;
    block_.assign(frames * ch, 0.0f);
    service.Render(block_.data(), static_cast<int>(frames), sampleRate_, channels_);
    ring_->Push(block_.data(), block_.size());
  }

 private:
  static void SDLCALL Callback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudioBackend*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    const size_t count = static_cast<size_t>(bytes) / sizeof(float);
    const size_t got = self->ring_->Pop(out, count);
    std::fill(out + got, out + count, 0.0f);  // ran dry: silence, never a wait
  }

  SDL_AudioDeviceID device_ = 0;
  bool started_ = false;
  int sampleRate_ = 48000;
  int channels_ = 2;
  size_t bufferFrames_ = 1024;
  size_t latencyFrames_ = 0;
  std::unique_ptr<SampleRing> ring_;
  std::vector<float> block_;
};

}  // namespace

Result<std::unique_ptr<AudioBackend>> OpenSdlAudioDevice(const AudioDeviceOptions& options) {
  auto backend = std::make_unique<SdlAudioBackend>();
  if (Status s = backend->Open(options); !s.ok()) return Result<std::unique_ptr<AudioBackend>>::Fail(s.message());
  return Result<std::unique_ptr<AudioBackend>>(std::unique_ptr<AudioBackend>(std::move(backend)));
}

bool UseSdlAudioDevice(AudioService& service, const AudioDeviceOptions& options) {
  Result<std::unique_ptr<AudioBackend>> device = OpenSdlAudioDevice(options);
  // SetBackend is not reached on failure, so the service keeps the backend it had.
  if (!device.ok()) {
    LogWarning("Audio: " + device.message() + "; playing without sound");
    return false;
  }
  service.SetBackend(std::move(device).value());
  return true;
}

}  // namespace engine::audio
