/*
 * Pairs each enumerator with its text name; an enumerator added to the header needs its pair here
 * too.
 */
#include "core/manager/game_mode_enums.h"

#include "engine/core/enum_names.h"

namespace GameManager {

void RegisterGameManagerEnums() {
  engine::RegisterEnum<EGameMode>("EGameMode", {{"None", EGameMode::None}, {"TenLevels", EGameMode::TenLevels}});
  engine::RegisterEnum<EPlatform>("EPlatform", {{"Pc", EPlatform::Pc}, {"Mobile", EPlatform::Mobile}});
}

}  // namespace GameManager
