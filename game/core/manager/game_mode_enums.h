#pragma once
// The game's mode and platform enumerations. Their member names appear in log texts and content.
#include <cstdint>

namespace GameManager {

// The selected game mode and the key of the mode registry.
enum class EGameMode : std::int32_t { None = 0, TenLevels = 1 };

enum class EPlatform : std::int32_t { Pc = 0, Mobile = 1 };

// Registers the member names above with the engine (texts print them, content names them).
void RegisterGameManagerEnums();

}  // namespace GameManager
