#pragma once
// The volume of a source as a tween target. The source is the tween's target, so
//   engine::Tweens::Kill(source) / Kill(source, true) / Complete(source)
// reach its fades, and a fade stops silently when the source is destroyed.
//
//   engine::audio::FadeVolume(source, 0.0f, 1.5f).SetUpdate(true).OnComplete([] { ... });
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"

namespace engine::audio {

// Tweens source.volume() to `endVolume` over `duration` seconds (game time and the default
// ease unless the returned tween is told otherwise).
Tween FadeVolume(AudioSource& source, float endVolume, float duration);

}  // namespace engine::audio
