#pragma once
// Canvas: the root of a UI, drawn over the screen (screen-space overlay). Its rect covers the
// screen in canvas units (the screen's size divided by the scale factor of a CanvasScaler on the
// same object). Canvases draw by sorting order, a higher one over a lower one (ties: the one
// enabled later on top). A canvas inside another is part of it unless it overrides the sorting:
// then it and its children draw and take pointer events at their own order (a drop-down's list).
// Disabling a canvas hides what is under it.
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_part.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas final : public UiBehaviour {
 public:
  std::uint32_t uiRoles() const override { return Role::Canvas; }
  void OnEnable() override;
  void OnDisable() override;

  RenderMode renderMode() const { return RenderMode::ScreenSpaceOverlay; }
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int order);
  bool overrideSorting() const { return overrideSorting_; }
  void set_overrideSorting(bool on);
  // No enabled canvas above it in the hierarchy.
  bool isRootCanvas() const;
  // Screen pixels per canvas unit (from the scaler; 1 without one), as of the last layout pass.
  float scaleFactor() const { return scaleFactor_; }
  // The root canvas this one belongs to (itself for a root canvas).
  Canvas* rootCanvas();

  static void Reflect(TypeBuilder<Canvas>& t);

 private:
  friend class LayoutTree;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// CanvasScaler: how canvas units map to pixels. With ScaleWithScreenSize, the canvas is laid out
// for `referenceResolution` and scaled to the screen: matching the width (match 0), the height
// (match 1) or a blend in logarithmic space; Expand and Shrink take the smaller or larger of the
// two ratios. A reference resolution of half the screen's size makes everything twice as big.
class CanvasScaler final : public UiBehaviour {
 public:
  std::uint32_t uiRoles() const override { return 0; }

  ScaleMode uiScaleMode() const { return mode_; }
  void set_uiScaleMode(ScaleMode m);
  float scaleFactor() const { return scaleFactor_; }  // ConstantPixelSize
  void set_scaleFactor(float f);
  Vector2 referenceResolution() const { return referenceResolution_; }
  void set_referenceResolution(Vector2 r);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void set_screenMatchMode(ScreenMatchMode m);
  float matchWidthOrHeight() const { return match_; }
  void set_matchWidthOrHeight(float m);

  // Pixels per canvas unit for a screen of `screen` pixels.
  float ScaleFor(Vector2 screen) const;

  static void Reflect(TypeBuilder<CanvasScaler>& t);

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.0f;
};

}  // namespace engine::ui
