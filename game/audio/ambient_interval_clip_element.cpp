/*
 * Gates an ambience clip by comparing game time with a stored due time.
 */
#include "audio/ambient_interval_clip_element.h"

#include "audio/audio_random.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace GlobalAudio {

bool AmbientIntervalClipElement::CanPlay() const { return engine::Time::time() >= nextPlayTime; }

// At 20 s, a draw of 7.5 from the range 5 to 15 allows the next play at 27.5 s. Until this is
// called again, CanPlay stays true once reached.
void AmbientIntervalClipElement::ResetTimer() {
  nextPlayTime = engine::Time::time() + AudioRandom::Range(intervalRange.x, intervalRange.y);
}

void AmbientIntervalClipElement::Reflect(engine::TypeBuilder<AmbientIntervalClipElement>& t) {
  t.Base<AudioClipElement>();
  t.Field("intervalRange", &AmbientIntervalClipElement::intervalRange);
  t.Field("nextPlayTime", &AmbientIntervalClipElement::nextPlayTime);
}

}  // namespace GlobalAudio
