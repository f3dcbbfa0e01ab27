#pragma once
// The ten-levels difficulties and grades. Values are stored in the scores file as integers and
// compared as integers; a smaller non-zero grade is a better one, Null means "no record".
#include <cstdint>
#include <string>

namespace GameManager::TenLevelsManager {

enum class ETenLevelsDifficulty : std::int32_t { Easy = 0, Hard = 1 };

enum class EGrade : std::int32_t { Null = 0, S = 1, A = 2, B = 3, C = 4, D = 5, E = 6, F = 7 };

// Both difficulties in value order, the order every loop over difficulties uses.
inline constexpr ETenLevelsDifficulty kAllDifficulties[] = {ETenLevelsDifficulty::Easy, ETenLevelsDifficulty::Hard};

// Member names ("Easy", "Hard"; "Null", "S" ... "F"); a value outside the enumeration gives its
// number. Save keys and log texts use these, so they never depend on the registry being filled.
std::string DifficultyName(ETenLevelsDifficulty difficulty);
std::string GradeName(EGrade grade);
// The letter shown for a grade: "--" for Null (no record), `unknown` for a value outside the
// enumeration.
std::string GradeLetter(EGrade grade, const char* unknown);

// Registers the member names, so texts, keys and content use "Easy", "Hard", "S"...
void RegisterTenLevelsEnums();

}  // namespace GameManager::TenLevelsManager
