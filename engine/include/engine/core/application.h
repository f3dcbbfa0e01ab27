#pragma once
// Application control: frame rate target, quit request, platform facts, web links.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ApplicationState {
  int targetFrameRate = -1;  // frames per second for the real-time driver; -1: the driver's default
  bool quitRequested = false;
  bool isMobilePlatform = false;
  std::string systemLanguage = "English";
  // Opens a checked http(s) address. The default records it (headless); the windowed app
  // installs SpawnLinkOpener.
  std::function<bool(const std::string& url)> linkOpener;
  std::vector<std::string> openedLinks;
};

namespace Application {
int targetFrameRate();
void SetTargetFrameRate(int fps);
void Quit();
bool quitRequested();
bool isMobilePlatform();
const std::string& systemLanguage();
// Opens a web link. Only http and https addresses without spaces or control characters are
// accepted; the address is passed as one argument, never through a shell. False when refused.
bool OpenURL(std::string_view url);
bool IsSafeWebLink(std::string_view url);
// Starts the desktop's link opener (xdg-open) with the address as its only argument.
bool SpawnLinkOpener(const std::string& url);
}  // namespace Application

}  // namespace engine
