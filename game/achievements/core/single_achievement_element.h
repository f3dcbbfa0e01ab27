#pragma once
// SingleAchievementElement: an achievement that unlocks once, on the concrete achievement's call.
#include "achievements/core/base_achievement_element.h"
#include "engine/core/type_builder_fwd.h"

namespace Achievements {

class SingleAchievementElement : public BaseAchievementElement {
 public:
  // The first call unlocks (sound and log through the manager); every call saves the flag.
  void UnlockAchievement();

  static void Reflect(engine::TypeBuilder<SingleAchievementElement>& t);
};

}  // namespace Achievements
