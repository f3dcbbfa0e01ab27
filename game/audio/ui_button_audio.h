#pragma once
// Hover and click sounds for a button, on the audio manager's ui channel. The UI toolkit calls
// OnPointerEnter and OnPointerClick; without an audio manager they do nothing.
#include "audio/audio_clip_element.h"
#include "engine/core/component.h"

namespace GlobalAudio::UI {

class UIButtonAudio : public engine::Behaviour {
 public:
  AudioClipElement hoverClip;
  AudioClipElement clickClip;

  void OnPointerEnter();
  void OnPointerClick();

  static void Reflect(engine::TypeBuilder<UIButtonAudio>& t);
};

}  // namespace GlobalAudio::UI
