/*
 * Registers the names of the parameter-type enum, and then the keyframe, parameter and animator
 * types. The enum goes ahead of AnimatorParameter, which has a field of that type.
 */
#include "engine/animation/animation.h"
#include "engine/core/enum_names.h"
#include "engine/core/objects.h"

namespace engine {

void RegisterAnimationTypes() {
  RegisterEnum<AnimatorParameterType>("AnimatorParameterType", {{"Float", AnimatorParameterType::Float},
                                                                {"Int", AnimatorParameterType::Int},
                                                                {"Bool", AnimatorParameterType::Bool},
                                                                {"Trigger", AnimatorParameterType::Trigger}});
  RegisterTypes<Keyframe, AnimatorParameter, Animator>();
}

}  // namespace engine
