#pragma once
// MainMenuManagerUI: names the start screen, which the screen manager shows as its main menu,
// and plays the menu music when it starts.
#include "audio/audio_clip_element.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace GlobalAudio {
class AudioManager;
}

namespace NewUIManager {

class BaseUIScreen;
class UIManagerNew;

class MainMenuManagerUI : public engine::Behaviour {
 public:
  // --- authoring data
  engine::Ref<BaseUIScreen> startScreenUI;
  // The game-mode selection screen and the screen manager; kept for the authoring data.
  engine::Ref<BaseUIScreen> gameModeSelectionUI;
  engine::Ref<UIManagerNew> uiManager;
  GlobalAudio::AudioClipElement mainMenuMusic;

  BaseUIScreen* GetStartScreenUI() const;

  // Takes the audio manager's instance and plays the menu music on its music channel, looping,
  // on real time.
  void Start() override;

  static void Reflect(engine::TypeBuilder<MainMenuManagerUI>& t);

 private:
  engine::Ref<GlobalAudio::AudioManager> audioManager;
};

}  // namespace NewUIManager
