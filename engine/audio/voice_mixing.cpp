/*
 * Steps a voice through a clip at a fractional position, either adding its sound to an output
 * block or only moving it on. Both paths wrap a position outside the clip when looping and
 * otherwise return false, before the first step and after later ones, so sample indices stay
 * inside the clip.
 */
#include "voice_mixing.h"

#include <cmath>

namespace engine::audio {
namespace {

// The clip's value for output channel `c` at frame `frame`.
float ClipSample(const float* data, int clipChannels, long frame, int c, int outChannels) {
  const float* f = data + frame * clipChannels;
  if (clipChannels == 1) return f[0];
  if (outChannels == 1) {
    float sum = 0.0f;
    for (int k = 0; k < clipChannels; ++k) sum += f[k];
    return sum / static_cast<float>(clipChannels);
  }
  // Output channels the clip lacks stay silent; surplus clip channels are dropped.
  return c < clipChannels ? f[c] : 0.0f;
}

// Brings a looping position back into [0, end).
double Wrap(double position, double end) {
  // fmod keeps the sign, so with end 10 a position of -3 stays -3 and becomes 7 below.
  double p = std::fmod(position, end);
  if (p < 0.0) p += end;
  return p >= end || !(p >= 0.0) ? 0.0 : p;  // rounding may land on `end` itself
}

}  // namespace

bool AdvanceVoice(const AudioClip& clip, double& position, double step, bool loop, int frames) {
  const long length = clip.samples();
  if (length <= 0) return false;
  const double end = static_cast<double>(length);
  if (position < 0.0 || position >= end) {
    if (!loop) return false;
    position = Wrap(position, end);
  }
  position += step * static_cast<double>(frames);
  if (position >= end || position < 0.0) {
    // The position stays outside the clip, so the next call without looping returns false at once.
    if (!loop) return false;
    position = Wrap(position, end);
  }
  return true;
}

bool MixVoice(const AudioClip& clip, double& position, double step, bool loop, float gain, float* out, int frames,
              int channels) {
  const long length = clip.samples();
  if (length <= 0) return false;
  const int clipChannels = clip.channels();
  const float* data = clip.data().data();
  const double end = static_cast<double>(length);
  if (position < 0.0 || position >= end) {
    if (!loop) return false;
    position = Wrap(position, end);
  }
  for (int i = 0; i < frames; ++i) {
    const long i0 = static_cast<long>(position);
    const float frac = static_cast<float>(position - static_cast<double>(i0));
    long i1 = i0 + 1;
    // The last frame blends towards frame 0 in a loop, which joins the seam, and otherwise towards
    // itself, which holds its value.
    if (i1 >= length) i1 = loop ? 0 : i0;
    float* o = out + static_cast<long>(i) * channels;
    for (int c = 0; c < channels; ++c) {
      const float a = ClipSample(data, clipChannels, i0, c, channels);
      const float s = frac == 0.0f ? a : a + (ClipSample(data, clipChannels, i1, c, channels) - a) * frac;
      o[c] += gain * s;
    }
    position += step;
    if (position >= end || position < 0.0) {
      if (!loop) return false;
      position = Wrap(position, end);
    }
  }
  return true;
}

}  // namespace engine::audio
