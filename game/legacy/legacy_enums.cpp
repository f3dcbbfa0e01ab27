/*
 * Gives the engine the text names of the legacy modes and difficulties and turns a value back into
 * its name; each lookup registers first, so callers need no set-up order.
 */
#include "legacy/legacy_enums.h"

#include "engine/core/enum_names.h"

namespace OldGameManager {

void RegisterLegacyEnums() {
  // The initialiser of a function-local static runs once, on the first call, even when several
  // threads arrive together; later calls find it done and register nothing again.
  static const bool registered = [] {
    engine::RegisterEnum<OldGameMode>("OldGameMode", {{"None", OldGameMode::None},
                                                      {"TenLevels", OldGameMode::TenLevels},
                                                      {"EndlessRunner2D", OldGameMode::EndlessRunner2D}});
    engine::RegisterEnum<OldDifficulty>("OldDifficulty", {{"Easy", OldDifficulty::Easy},
                                                          {"Hard", OldDifficulty::Hard},
                                                          {"VeryHard", OldDifficulty::VeryHard},
                                                          {"Insane", OldDifficulty::Insane},
                                                          {"Impossible", OldDifficulty::Impossible}});
    return true;
  }();
  (void)registered;
}

std::string DifficultyName(OldDifficulty difficulty) {
  RegisterLegacyEnums();
  return engine::EnumName(difficulty);
}

std::string GameModeName(OldGameMode mode) {
  RegisterLegacyEnums();
  return engine::EnumName(mode);
}

}  // namespace OldGameManager
