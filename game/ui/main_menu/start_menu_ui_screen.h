#pragma once
// StartMenuUIScreen: the main menu's start screen: play (to the game-mode selection), options,
// the notices, three social-network links, the store page and exit (which quits at once). The
// addresses are authoring data; a link opens only an http or https address, through the
// platform's link opener.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "ui/core/base_ui_screen.h"

namespace NewUIManager {

class ButtonSettingsUI;
class NoticeManagerUI;

class StartMenuUIScreen : public BaseUIScreen {
 public:
  // A button that opens a web address.
  struct LinkButton {
    std::string url;
    engine::Ref<ButtonSettingsUI> buttonUI;

    // Binds the button to OpenUrl.
    void Setup();
    // False when the address is refused (not http or https) or cannot be opened.
    bool OpenUrl() const;

    static void Reflect(engine::TypeBuilder<LinkButton>& t);
  };

  // --- authoring data
  engine::Ref<ButtonSettingsUI> playButton;
  engine::Ref<ButtonSettingsUI> noticesButton;
  engine::Ref<NoticeManagerUI> noticeManagerUI;
  engine::Ref<ButtonSettingsUI> optionsButton;
  engine::Ref<ButtonSettingsUI> exitButton;
  engine::Ref<ButtonSettingsUI> steamButton;
  std::string steamUrl;
  LinkButton instagram;
  LinkButton tikTok;
  LinkButton youtube;
  engine::Ref<BaseUIScreen> gameModeSelectionScreen;

  // Binds every button.
  void AwakeSetup() override;
  void OnPlayButtonClicked();
  void OpenSteam();

  static void Reflect(engine::TypeBuilder<StartMenuUIScreen>& t);
};

}  // namespace NewUIManager
