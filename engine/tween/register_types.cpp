/*
 * Gives the registry the names of the tween enums, so their values can be matched with strings.
 * The tables are written out by hand, and nothing here checks them against the enums: a new
 * enumerator has to be added to its table as well.
 */
#include "engine/core/enum_names.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {

void RegisterTweenTypes() {
  // Covers the same curves, in the same order, as the switch in ease.cpp: Linear plus In, Out and
  // InOut forms of ten families. A curve needs an entry in both places, since one without a
  // formula would run as Linear.
  RegisterEnum<Ease>("Ease", {{"Linear", Ease::Linear},
                              {"InSine", Ease::InSine},
                              {"OutSine", Ease::OutSine},
                              {"InOutSine", Ease::InOutSine},
                              {"InQuad", Ease::InQuad},
                              {"OutQuad", Ease::OutQuad},
                              {"InOutQuad", Ease::InOutQuad},
                              {"InCubic", Ease::InCubic},
                              {"OutCubic", Ease::OutCubic},
                              {"InOutCubic", Ease::InOutCubic},
                              {"InQuart", Ease::InQuart},
                              {"OutQuart", Ease::OutQuart},
                              {"InOutQuart", Ease::InOutQuart},
                              {"InQuint", Ease::InQuint},
                              {"OutQuint", Ease::OutQuint},
                              {"InOutQuint", Ease::InOutQuint},
                              {"InExpo", Ease::InExpo},
                              {"OutExpo", Ease::OutExpo},
                              {"InOutExpo", Ease::InOutExpo},
                              {"InCirc", Ease::InCirc},
                              {"OutCirc", Ease::OutCirc},
                              {"InOutCirc", Ease::InOutCirc},
                              {"InBack", Ease::InBack},
                              {"OutBack", Ease::OutBack},
                              {"InOutBack", Ease::InOutBack},
                              {"InElastic", Ease::InElastic},
                              {"OutElastic", Ease::OutElastic},
                              {"InOutElastic", Ease::InOutElastic},
                              {"InBounce", Ease::InBounce},
                              {"OutBounce", Ease::OutBounce},
                              {"InOutBounce", Ease::InOutBounce}});
  // Each string is spelled like its enumerator; renaming one side alone changes which name stands
  // for the value.
  RegisterEnum<LoopType>("LoopType",
                         {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
  // Fixed is the value the rigid-body tweens select to run in the physics step.
  RegisterEnum<UpdateType>("UpdateType",
                           {{"Normal", UpdateType::Normal}, {"Late", UpdateType::Late}, {"Fixed", UpdateType::Fixed}});
  // RotationTweener switches on these modes both when it starts and when it computes a value, so a
  // new mode needs a case in each switch as well as a name here.
  RegisterEnum<RotateMode>("RotateMode", {{"Fast", RotateMode::Fast},
                                          {"FastBeyond360", RotateMode::FastBeyond360},
                                          {"WorldAxisAdd", RotateMode::WorldAxisAdd},
                                          {"LocalAxisAdd", RotateMode::LocalAxisAdd}});
}

}  // namespace engine
