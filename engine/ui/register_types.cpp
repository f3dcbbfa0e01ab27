/*
 * Registers the UI enums and component types with the engine's type registry, after the text
 * module has registered its own. Enums come first as pairs of name and value, then one call takes
 * all the listed component types.
 */
#include "engine/ui/register_types.h"

#include "engine/core/objects.h"
#include "engine/text/register_types.h"
#include "engine/ui/ui.h"

namespace engine::ui {

void RegisterTypes() {
  text::RegisterTypes();
  // The strings are separate from the C++ enumerators, and the compiler does not compare the two.
  // Renaming an enumerator leaves its registered name as it was, and a new enumerator has no name
  // here until a pair is added. The same holds for the enums below.
  RegisterEnum<ImageType>("ImageType", {{"Simple", ImageType::Simple},
                                        {"Sliced", ImageType::Sliced},
                                        {"Tiled", ImageType::Tiled},
                                        {"Filled", ImageType::Filled}});
  RegisterEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                          {"Vertical", FillMethod::Vertical},
                                          {"Radial90", FillMethod::Radial90},
                                          {"Radial180", FillMethod::Radial180},
                                          {"Radial360", FillMethod::Radial360}});
  RegisterEnum<ScaleMode>("ScaleMode",
                          {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  RegisterEnum<ScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                                    {"Expand", ScreenMatchMode::Expand},
                                                    {"Shrink", ScreenMatchMode::Shrink}});
  // This is the type of Selectable's `transition` field, which its Reflect binds directly.
  RegisterEnum<Transition>("Transition", {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
  // Selectable registers no field of this type: it derives the state from its flags in
  // currentState() whenever it is needed.
  RegisterEnum<SelectionState>("SelectionState", {{"Normal", SelectionState::Normal},
                                                  {"Highlighted", SelectionState::Highlighted},
                                                  {"Pressed", SelectionState::Pressed},
                                                  {"Disabled", SelectionState::Disabled}});
  RegisterEnum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                    {"RightToLeft", SliderDirection::RightToLeft},
                                                    {"BottomToTop", SliderDirection::BottomToTop},
                                                    {"TopToBottom", SliderDirection::TopToBottom}});
  RegisterEnum<GridCorner>("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                          {"UpperRight", GridCorner::UpperRight},
                                          {"LowerLeft", GridCorner::LowerLeft},
                                          {"LowerRight", GridCorner::LowerRight}});
  RegisterEnum<GridAxis>("GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  RegisterEnum<GridConstraint>("GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                  {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                  {"FixedRowCount", GridConstraint::FixedRowCount}});
  RegisterEnum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                    {"MinSize", FitMode::MinSize},
                                    {"PreferredSize", FitMode::PreferredSize}});
  RegisterEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                        {"Bold", FontStyle::Bold},
                                        {"Italic", FontStyle::Italic},
                                        {"BoldAndItalic", FontStyle::BoldAndItalic}});
  // The engine:: prefix is needed: inside engine::ui the plain name finds the function being
  // defined here, which hides the template of the outer namespace. A new component type has to be
  // added to this list as well as given its Reflect function. Selectable stands ahead of Button
  // and Toggle, which name it as their base. ColorBlock, which is a value inside Selectable and
  // not a component, is not in the list.
  engine::RegisterTypes<RectTransform, Canvas, CanvasScaler, Sprite, Image, RoundedImage, Label, Selectable, Button,
                        Toggle, Slider, Dropdown, ScrollRect, ScrollSnap, HorizontalLayoutGroup, VerticalLayoutGroup,
                        GridLayoutGroup, LayoutElement, ContentSizeFitter, Mask, RectMask2D, EventSystem, LayoutEngine>();
}

}  // namespace engine::ui
