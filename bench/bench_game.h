#pragma once
// A started game for the benchmarks: the source tree's content, saves in a temporary folder of
// its own that goes with the game.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game_types.h"
#include "runner/game_session.h"

namespace bench {

inline std::filesystem::path TempDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wheelchair-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

struct Game {
  std::filesystem::path data = TempDataFolder();
  std::unique_ptr<wheelchair::GameSession> session;

  Game() {
    static const bool registered = [] {
      wheelchair::RegisterGameTypes();
      return true;
    }();
    (void)registered;
    session = std::make_unique<wheelchair::GameSession>(
        wheelchair::SessionSettings{WHEELCHAIR_SOURCE_CONTENT_DIR, data, 0});
    if (auto error = session->Start()) {
      std::fprintf(stderr, "the game does not start: %s\n", error->c_str());
      std::abort();
    }
  }
  ~Game() {
    session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
};

}  // namespace bench
