/*
 * Gives difficulties and grades their text forms and registers both enumerations with the engine
 * by name. A new enumerator needs an entry in the naming function as well as in the registration.
 */
#include "tenlevels/ten_levels_enums.h"

#include "engine/core/enum_names.h"

namespace GameManager::TenLevelsManager {

std::string DifficultyName(ETenLevelsDifficulty difficulty) {
  switch (difficulty) {
    case ETenLevelsDifficulty::Easy: return "Easy";
    case ETenLevelsDifficulty::Hard: return "Hard";
  }
  // An unknown value is shown as its number, so it stays recognisable in text.
  return std::to_string(static_cast<std::int32_t>(difficulty));
}

std::string GradeName(EGrade grade) {
  // Indexed by the enumerator's numeric value, so the order must follow EGrade and the bound of 7
  // must grow with the list. A value of 9 yields "9".
  static const char* const names[] = {"Null", "S", "A", "B", "C", "D", "E", "F"};
  const auto v = static_cast<std::int32_t>(grade);
  return v >= 0 && v <= 7 ? std::string(names[v]) : std::to_string(v);
}

std::string GradeLetter(EGrade grade, const char* unknown) {
  const auto v = static_cast<std::int32_t>(grade);
  // Null reads "--" whatever the caller passes as unknown; that text serves only values outside 0
  // to 7.
  if (v == 0) return "--";
  return v >= 1 && v <= 7 ? GradeName(grade) : std::string(unknown);
}

void RegisterTenLevelsEnums() {
  engine::RegisterEnum<ETenLevelsDifficulty>("ETenLevelsDifficulty",
                                             {{"Easy", ETenLevelsDifficulty::Easy}, {"Hard", ETenLevelsDifficulty::Hard}});
  engine::RegisterEnum<EGrade>("EGrade", {{"Null", EGrade::Null},
                                          {"S", EGrade::S},
                                          {"A", EGrade::A},
                                          {"B", EGrade::B},
                                          {"C", EGrade::C},
                                          {"D", EGrade::D},
                                          {"E", EGrade::E},
                                          {"F", EGrade::F}});
}

}  // namespace GameManager::TenLevelsManager
