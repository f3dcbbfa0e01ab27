#pragma once
// One voice of a source (its main clip or a one-shot) added into an output block.
#include "engine/audio/audio_clip.h"

namespace engine::audio {

// Adds `frames` output frames of `clip` starting at `position` (in clip frames), advancing
// `step` clip frames per output frame (pitch times the rate ratio), scaled by `gain`, into `out`
// (interleaved, `channels` per frame). Between clip frames the samples are interpolated
// linearly. A mono clip feeds every output channel; a mono output takes the mean of the clip's
// channels. Returns false once a clip that does not loop has run out (or is empty).
bool MixVoice(const AudioClip& clip, double& position, double step, bool loop, float gain, float* out, int frames,
              int channels);

// Moves a voice on by `frames` output frames without mixing it: where MixVoice would leave it,
// to rounding (the steps are added at once). Returns what MixVoice would.
bool AdvanceVoice(const AudioClip& clip, double& position, double step, bool loop, int frames);

}  // namespace engine::audio
