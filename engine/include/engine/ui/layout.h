#pragma once
// Automatic layout: groups that place their children, elements that tell a group what size they
// want, and fitters that size a rect to its content. The layout pass computes, per axis (width
// first, then height): every rect's minimum, preferred and flexible size from the bottom up, then
// the sizes and positions from the top down. A group drives the anchors, sizes (when it controls
// them) and positions of its children along both axes; children pending destroy, inactive or
// ignoring layout are left out.
//
// Sizes a rect asks for: a LayoutElement's values where they are 0 or more; otherwise the largest of
// what its content gives (a group: its children plus padding; a label: its text; an image: its
// sprite). Flexible sizes share out the space left above the preferred sizes.
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector2.h"
#include "engine/text/text_anchor.h"
#include "engine/ui/ui_part.h"

namespace engine::ui {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }

  static void Reflect(TypeBuilder<RectOffset>& t);
};

class LayoutGroup : public UiBehaviour {
 public:
  std::uint32_t uiRoles() const override { return Role::LayoutGroup; }

  const RectOffset& padding() const { return padding_; }
  void set_padding(const RectOffset& p);
  text::TextAnchor childAlignment() const { return childAlignment_; }
  void set_childAlignment(text::TextAnchor a);

 protected:
  friend class LayoutTree;
  RectOffset padding_;
  text::TextAnchor childAlignment_ = text::TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float s);
  bool childControlWidth() const { return controlWidth_; }
  void set_childControlWidth(bool on);
  bool childControlHeight() const { return controlHeight_; }
  void set_childControlHeight(bool on);
  bool childForceExpandWidth() const { return expandWidth_; }
  void set_childForceExpandWidth(bool on);
  bool childForceExpandHeight() const { return expandHeight_; }
  void set_childForceExpandHeight(bool on);
  virtual bool isVertical() const = 0;

 protected:
  friend class LayoutTree;
  template <class T>
  static void ReflectFields(TypeBuilder<T>& t);
  float spacing_ = 0.0f;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandWidth_ = true;
  bool expandHeight_ = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  std::uint32_t uiRoles() const override { return Role::LayoutGroup | Role::LinearGroup; }
  bool isVertical() const override { return false; }
  static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t);
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  std::uint32_t uiRoles() const override { return Role::LayoutGroup | Role::LinearGroup; }
  bool isVertical() const override { return true; }
  static void Reflect(TypeBuilder<VerticalLayoutGroup>& t);
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup final : public LayoutGroup {
 public:
  std::uint32_t uiRoles() const override { return Role::LayoutGroup | Role::GridGroup; }
  Vector2 cellSize() const { return cellSize_; }
  void set_cellSize(Vector2 s);
  Vector2 spacing() const { return spacing_; }
  void set_spacing(Vector2 s);
  GridCorner startCorner() const { return startCorner_; }
  void set_startCorner(GridCorner c);
  GridAxis startAxis() const { return startAxis_; }
  void set_startAxis(GridAxis a);
  GridConstraint constraint() const { return constraint_; }
  void set_constraint(GridConstraint c);
  int constraintCount() const { return constraintCount_; }
  void set_constraintCount(int n);  // at least 1

  static void Reflect(TypeBuilder<GridLayoutGroup>& t);

 private:
  friend class LayoutTree;
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_;
  GridCorner startCorner_ = GridCorner::UpperLeft;
  GridAxis startAxis_ = GridAxis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

// The sizes a rect asks its group for; a value below 0 leaves that size to the rect's content.
class LayoutElement final : public UiBehaviour {
 public:
  std::uint32_t uiRoles() const override { return Role::LayoutElement; }

  bool ignoreLayout() const { return ignoreLayout_; }
  void set_ignoreLayout(bool on);
  float minWidth() const { return minWidth_; }
  float minHeight() const { return minHeight_; }
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  float flexibleWidth() const { return flexibleWidth_; }
  float flexibleHeight() const { return flexibleHeight_; }
  float min(int axis) const { return axis == 0 ? minWidth_ : minHeight_; }
  float preferred(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }
  float flexible(int axis) const { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }
  void set_minWidth(float v);
  void set_minHeight(float v);
  void set_preferredWidth(float v);
  void set_preferredHeight(float v);
  void set_flexibleWidth(float v);
  void set_flexibleHeight(float v);

  static void Reflect(TypeBuilder<LayoutElement>& t);

 private:
  friend class LayoutTree;
  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect to the minimum or preferred size of what it holds.
class ContentSizeFitter final : public UiBehaviour {
 public:
  std::uint32_t uiRoles() const override { return Role::SizeFitter; }

  FitMode horizontalFit() const { return horizontalFit_; }
  FitMode verticalFit() const { return verticalFit_; }
  FitMode fit(int axis) const { return axis == 0 ? horizontalFit_ : verticalFit_; }
  void set_horizontalFit(FitMode m);
  void set_verticalFit(FitMode m);

  static void Reflect(TypeBuilder<ContentSizeFitter>& t);

 private:
  friend class LayoutTree;
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

// Masks clip everything under them to their rect: drawn parts and pointer hits. A Mask also
// decides whether its own graphic is drawn; a RectMask2D has none of its own.
class Mask final : public UiBehaviour {
 public:
  std::uint32_t uiRoles() const override { return Role::Clip | Role::MaskClip; }
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void set_showMaskGraphic(bool on);
  static void Reflect(TypeBuilder<Mask>& t);

 private:
  bool showMaskGraphic_ = true;
};

class RectMask2D final : public UiBehaviour {
 public:
  std::uint32_t uiRoles() const override { return Role::Clip; }
  static void Reflect(TypeBuilder<RectMask2D>& t);
};

}  // namespace engine::ui
