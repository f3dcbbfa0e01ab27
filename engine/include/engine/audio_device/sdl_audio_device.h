#pragma once
// The system's sound output. The game thread mixes ahead into a ring of samples at the end of
// every frame, keeping about `latencySeconds` queued; SDL's audio thread only copies from the ring
// and plays silence when it runs dry, so it never waits for the game. Playback positions follow
// what the device consumes.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/result.h"

namespace engine::audio {

struct AudioDeviceOptions {
  int sampleRate = 48000;       // frames per second asked for; the device may give another
  int channels = 2;
  int deviceBufferFrames = 1024;  // frames per SDL callback
  double latencySeconds = 0.06;   // how much mixed sound is kept queued ahead of the device
};

// Opens the default output device (SDL_AUDIODRIVER chooses the driver: "disk" writes the mix to
// SDL_DISKAUDIOFILE, "dummy" discards it).
Result<std::unique_ptr<AudioBackend>> OpenSdlAudioDevice(const AudioDeviceOptions& options = {});

// Makes the device the service's backend; without a device the service keeps the null backend
// and one warning says why. True when the device plays.
bool UseSdlAudioDevice(AudioService& service, const AudioDeviceOptions& options = {});

}  // namespace engine::audio
