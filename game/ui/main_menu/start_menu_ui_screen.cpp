/*
 * AwakeSetup connects each button once, and from then on the screen only reacts to clicks. Play
 * and options go through the screen manager, notices through their own manager, and the links and
 * store page straight to the platform's link opener. The managers are looked up at click time, and
 * a click does nothing if the one it needs is missing.
 */
#include "ui/main_menu/start_menu_ui_screen.h"

#include "engine/core/application.h"
#include "engine/core/type_registry.h"
#include "ui/core/ui_manager_new.h"
#include "ui/notices/notice_manager_ui.h"
#include "ui/widgets/button_binding.h"

namespace NewUIManager {

void StartMenuUIScreen::LinkButton::Setup() {
  if (ButtonSettingsUI* button = buttonUI.get()) {
    // The button keeps its own copy of the address taken at this moment, so a later change to
    // `url` affects OpenUrl but not the button until Setup runs again. The result is dropped: a
    // refused address gives the player no message.
    button->SetupButton([address = url] { (void)engine::Application::OpenURL(address); });
  }
}

bool StartMenuUIScreen::LinkButton::OpenUrl() const { return engine::Application::OpenURL(url); }

void StartMenuUIScreen::AwakeSetup() {
  BindButton(playButton, *this, &StartMenuUIScreen::OnPlayButtonClicked);
  BindButton(optionsButton, *this, [](StartMenuUIScreen& s) {
    if (UIManagerNew* manager = s.UIManager()) manager->ShowOptions();
  });
  BindButton(noticesButton, *this, [](StartMenuUIScreen& s) {
    if (NoticeManagerUI* notices = s.noticeManagerUI.get()) notices->ShowAllNoticesForced();
  });
  instagram.Setup();
  tikTok.Setup();
  youtube.Setup();
  // Unlike the link buttons, this one reads its address from `steamUrl` at each click.
  BindButton(steamButton, *this, &StartMenuUIScreen::OpenSteam);
  // No confirmation: the game quits at once.
  BindButton(exitButton, *this, [](StartMenuUIScreen&) { engine::Application::Quit(); });
}

void StartMenuUIScreen::OnPlayButtonClicked() {
  if (UIManagerNew* manager = UIManager()) manager->ShowScreen(gameModeSelectionScreen.get());
}

void StartMenuUIScreen::OpenSteam() { (void)engine::Application::OpenURL(steamUrl); }

// Registers the nested record's own fields, so each of the three links can carry its address and
// button in the authoring data.
void StartMenuUIScreen::LinkButton::Reflect(engine::TypeBuilder<LinkButton>& t) {
  t.Field("url", &LinkButton::url);
  t.Field("buttonUI", &LinkButton::buttonUI);
}

void StartMenuUIScreen::Reflect(engine::TypeBuilder<StartMenuUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("playButton", &StartMenuUIScreen::playButton);
  t.Field("noticesButton", &StartMenuUIScreen::noticesButton);
  t.Field("noticeManagerUI", &StartMenuUIScreen::noticeManagerUI);
  t.Field("optionsButton", &StartMenuUIScreen::optionsButton);
  t.Field("exitButton", &StartMenuUIScreen::exitButton);
  t.Field("steamButton", &StartMenuUIScreen::steamButton);
  t.Field("steamUrl", &StartMenuUIScreen::steamUrl);
  t.Field("instagram", &StartMenuUIScreen::instagram);
  t.Field("tikTok", &StartMenuUIScreen::tikTok);
  t.Field("youtube", &StartMenuUIScreen::youtube);
  t.Field("gameModeSelectionScreen", &StartMenuUIScreen::gameModeSelectionScreen);
  t.Operation("OnPlayButtonClicked", &StartMenuUIScreen::OnPlayButtonClicked);
  t.Operation("OpenSteam", &StartMenuUIScreen::OpenSteam);
}

}  // namespace NewUIManager
