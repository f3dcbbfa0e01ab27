/*
 * Both pointer handlers go through one helper, which looks up the audio manager at the moment of
 * the event, so the button holds no reference to it.
 */
#include "audio/ui_button_audio.h"

#include "audio/audio_manager.h"
#include "engine/core/type_registry.h"

namespace GlobalAudio::UI {
namespace {
// An element without a clip returns before the manager is looked up. The manager receives the
// address of the button's own field, not a copy.
void PlayOnUi(const AudioClipElement& element) {
  if (!element.clip) return;
  if (AudioManager* manager = AudioManager::instance.get()) manager->ui.PlayAudioClipElement(&element, false);
}
}  // namespace

void UIButtonAudio::OnPointerEnter() { PlayOnUi(hoverClip); }
void UIButtonAudio::OnPointerClick() { PlayOnUi(clickClip); }

void UIButtonAudio::Reflect(engine::TypeBuilder<UIButtonAudio>& t) {
  t.Base<engine::Behaviour>();
  t.Field("hoverClip", &UIButtonAudio::hoverClip);
  t.Field("clickClip", &UIButtonAudio::clickClip);
  t.Operation("OnPointerEnter", &UIButtonAudio::OnPointerEnter);
  t.Operation("OnPointerClick", &UIButtonAudio::OnPointerClick);
}

}  // namespace GlobalAudio::UI
