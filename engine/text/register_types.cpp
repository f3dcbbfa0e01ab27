/*
 * Makes the text module's types known to the engine's registry: each anchor value is paired with
 * the string it goes by, then the font asset and text style classes are registered.
 */
#include "engine/text/register_types.h"

#include "engine/core/objects.h"
#include "engine/text/font_asset.h"
#include "engine/text/text_anchor.h"
#include "engine/text/text_style.h"

namespace engine::text {

void RegisterTypes() {
  RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                          {"UpperCenter", TextAnchor::UpperCenter},
                                          {"UpperRight", TextAnchor::UpperRight},
                                          {"MiddleLeft", TextAnchor::MiddleLeft},
                                          {"MiddleCenter", TextAnchor::MiddleCenter},
                                          {"MiddleRight", TextAnchor::MiddleRight},
                                          {"LowerLeft", TextAnchor::LowerLeft},
                                          {"LowerCenter", TextAnchor::LowerCenter},
                                          {"LowerRight", TextAnchor::LowerRight}});
  // The engine:: qualifier is needed: inside this namespace the plain name finds the function
  // being defined here, which hides the template of the same name outside.
  engine::RegisterTypes<FontAsset, TextStyle>();
}

}  // namespace engine::text
