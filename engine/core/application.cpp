/*
 * Gives static access to the current runtime's application state and opens web links. OpenURL
 * checks the address and hands it to the opener stored in that state, while SpawnLinkOpener is an
 * opener that starts the desktop's xdg-open.
 */
#include "engine/core/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

extern char** environ;

namespace engine::Application {
namespace {
ApplicationState& A() { return Runtime::Get().application(); }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}
}  // namespace

int targetFrameRate() { return A().targetFrameRate; }
void SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
void Quit() { A().quitRequested = true; }
bool quitRequested() { return A().quitRequested; }
bool isMobilePlatform() { return A().isMobilePlatform; }
const std::string& systemLanguage() { return A().systemLanguage; }

bool IsSafeWebLink(std::string_view url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() <= rest) return false;
  for (const char c : url) {
    // As a signed char, a byte of 0x80 or above would be negative and fail the next test;
    // unsigned, it passes.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;  // no spaces or control characters
  }
  return true;
}

bool OpenURL(std::string_view url) {
  if (!IsSafeWebLink(url)) {
    LogError("Link not opened: only http and https addresses are allowed");
    return false;
  }
  auto& opener = A().linkOpener;
  // Returns false when no opener is set, as when the opener itself reports failure.
  return opener ? opener(std::string(url)) : false;
}

bool SpawnLinkOpener(const std::string& url) {
  if (!IsSafeWebLink(url)) return false;
  pid_t pid = 0;
  std::string program = "xdg-open";
  // The address is one argument of its own and no shell parses it. The list must end with a null
  // pointer.
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  return true;
}

}  // namespace engine::Application
