#pragma once
// The legacy flow's modes and difficulties, stored and compared as integers. Records and global
// scores exist for Easy and Hard only.
#include <cstdint>
#include <string>

namespace OldGameManager {

enum class OldGameMode : std::int32_t { None = 0, TenLevels = 1, EndlessRunner2D = 2 };

enum class OldDifficulty : std::int32_t { Easy = 0, Hard = 1, VeryHard = 2, Insane = 3, Impossible = 4 };

// The two difficulties that keep records, in the order loading and saving visit them.
inline constexpr OldDifficulty kRecordDifficulties[] = {OldDifficulty::Easy, OldDifficulty::Hard};

// The member's name ("Easy", "Hard", ...), as texts and keys use it.
std::string DifficultyName(OldDifficulty difficulty);
std::string GameModeName(OldGameMode mode);

// Registers the member names of the legacy enumerations (idempotent).
void RegisterLegacyEnums();

}  // namespace OldGameManager
