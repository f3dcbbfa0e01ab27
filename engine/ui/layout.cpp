/*
 * Stores the settings that steer automatic layout: groups, grids, per-element sizes, fitters and
 * masks. Nothing is computed here; the layout tree reads these fields during its pass. A setter
 * therefore only has to store the value and ask for a new pass, or report a structure change where
 * the tree itself depends on the setting.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine::ui {

namespace {
// Stores the value and tells whether it differed, so the setters ask for a pass only on a real
// change. A NaN compares unequal to itself and counts as a change each time.
template <class T>
bool Change(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
  t.Field("left", &RectOffset::left);
  t.Field("right", &RectOffset::right);
  t.Field("top", &RectOffset::top);
  t.Field("bottom", &RectOffset::bottom);
}

// Makes no comparison, so assigning the same padding again still requests a pass.
void LayoutGroup::set_padding(const RectOffset& p) {
  padding_ = p;
  MarkLayoutDirty();
}

// The anchor decides which share of the leftover space goes before the children on each axis.
void LayoutGroup::set_childAlignment(text::TextAnchor a) {
  if (Change(childAlignment_, a)) MarkLayoutDirty();
}

// The gap lies between neighbours only: three children with a spacing of 10 add 20 in total.
void HorizontalOrVerticalLayoutGroup::set_spacing(float s) {
  if (Change(spacing_, s)) MarkLayoutDirty();
}
// With control off, a child's own sizeDelta serves as both its minimum and preferred width, and
// the group only positions it.
void HorizontalOrVerticalLayoutGroup::set_childControlWidth(bool on) {
  if (Change(controlWidth_, on)) MarkLayoutDirty();
}
void HorizontalOrVerticalLayoutGroup::set_childControlHeight(bool on) {
  if (Change(controlHeight_, on)) MarkLayoutDirty();
}
// Raises each child's flexible width to at least 1, so all of them share in leftover space.
void HorizontalOrVerticalLayoutGroup::set_childForceExpandWidth(bool on) {
  if (Change(expandWidth_, on)) MarkLayoutDirty();
}
void HorizontalOrVerticalLayoutGroup::set_childForceExpandHeight(bool on) {
  if (Change(expandHeight_, on)) MarkLayoutDirty();
}

// Needs the concrete type for its member pointers. The base is registered as UiBehaviour, so the
// group classes in between do not show up as reflected bases.
template <class T>
void HorizontalOrVerticalLayoutGroup::ReflectFields(TypeBuilder<T>& t) {
  t.template Base<UiBehaviour>();
  t.Field("padding", &T::padding_);
  t.Field("childAlignment", &T::childAlignment_);
  t.Field("spacing", &T::spacing_);
  t.Field("childControlWidth", &T::controlWidth_);
  t.Field("childControlHeight", &T::controlHeight_);
  t.Field("childForceExpandWidth", &T::expandWidth_);
  t.Field("childForceExpandHeight", &T::expandHeight_);
}

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { ReflectFields(t); }
void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) { ReflectFields(t); }

// Replaces the size of the children themselves: the grid writes it over their sizeDelta.
void GridLayoutGroup::set_cellSize(Vector2 s) {
  if (Change(cellSize_, s)) MarkLayoutDirty();
}
void GridLayoutGroup::set_spacing(Vector2 s) {
  if (Change(spacing_, s)) MarkLayoutDirty();
}
void GridLayoutGroup::set_startCorner(GridCorner c) {
  if (Change(startCorner_, c)) MarkLayoutDirty();
}
void GridLayoutGroup::set_startAxis(GridAxis a) {
  if (Change(startAxis_, a)) MarkLayoutDirty();
}
// With a fixed column or row count the number comes from constraintCount; otherwise the grid fits
// as many cells as the space allows.
void GridLayoutGroup::set_constraint(GridConstraint c) {
  if (Change(constraint_, c)) MarkLayoutDirty();
}
void GridLayoutGroup::set_constraintCount(int n) {
  // Clamped before comparing, so going from 1 to -3 changes nothing. The layout divides by this
  // count, which is why it must stay at 1 or more.
  if (Change(constraintCount_, std::max(1, n))) MarkLayoutDirty();
}

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
  t.Base<UiBehaviour>();
  t.Field("padding", &GridLayoutGroup::padding_);
  t.Field("childAlignment", &GridLayoutGroup::childAlignment_);
  t.Field("cellSize", &GridLayoutGroup::cellSize_);
  t.Field("spacing", &GridLayoutGroup::spacing_);
  t.Field("startCorner", &GridLayoutGroup::startCorner_);
  t.Field("startAxis", &GridLayoutGroup::startAxis_);
  t.Field("constraint", &GridLayoutGroup::constraint_);
  t.Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

void LayoutElement::set_ignoreLayout(bool on) {
  if (!Change(ignoreLayout_, on)) return;
  // Which children a group lays out is part of the layout's view of the tree.
  if (Runtime* runtime = Runtime::Current()) runtime->world().NoteStructureChange(gameObject());
}
// In the layout pass a negative size means not set and leaves the value found from the content in
// place, while 0 is a real setting. The same goes for the preferred and flexible sizes.
void LayoutElement::set_minWidth(float v) {
  if (Change(minWidth_, v)) MarkLayoutDirty();
}
void LayoutElement::set_minHeight(float v) {
  if (Change(minHeight_, v)) MarkLayoutDirty();
}
// The minimum wins over a smaller preferred size: 50 with a minimum of 80 ends up as 80.
void LayoutElement::set_preferredWidth(float v) {
  if (Change(preferredWidth_, v)) MarkLayoutDirty();
}
void LayoutElement::set_preferredHeight(float v) {
  if (Change(preferredHeight_, v)) MarkLayoutDirty();
}
// A relative share, not a length: children with 1 and 3 split a surplus of 200 into 50 and 150.
void LayoutElement::set_flexibleWidth(float v) {
  if (Change(flexibleWidth_, v)) MarkLayoutDirty();
}
void LayoutElement::set_flexibleHeight(float v) {
  if (Change(flexibleHeight_, v)) MarkLayoutDirty();
}

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
  t.Base<UiBehaviour>();
  t.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
  t.Field("minWidth", &LayoutElement::minWidth_);
  t.Field("minHeight", &LayoutElement::minHeight_);
  t.Field("preferredWidth", &LayoutElement::preferredWidth_);
  t.Field("preferredHeight", &LayoutElement::preferredHeight_);
  t.Field("flexibleWidth", &LayoutElement::flexibleWidth_);
  t.Field("flexibleHeight", &LayoutElement::flexibleHeight_);
}

// Any mode other than Unconstrained lets the pass overwrite the object's sizeDelta on that axis.
void ContentSizeFitter::set_horizontalFit(FitMode m) {
  if (Change(horizontalFit_, m)) MarkLayoutDirty();
}
void ContentSizeFitter::set_verticalFit(FitMode m) {
  if (Change(verticalFit_, m)) MarkLayoutDirty();
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
  t.Base<UiBehaviour>();
  t.Field("horizontalFit", &ContentSizeFitter::horizontalFit_);
  t.Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

// Concerns only the graphics on the mask's own object; children are clipped either way. The pass
// copies the flag onto those graphics, hence the request for one.
void Mask::set_showMaskGraphic(bool on) {
  if (Change(showMaskGraphic_, on)) MarkLayoutDirty();
}

void Mask::Reflect(TypeBuilder<Mask>& t) {
  t.Base<UiBehaviour>();
  t.Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

void RectMask2D::Reflect(TypeBuilder<RectMask2D>& t) { t.Base<UiBehaviour>(); }

}  // namespace engine::ui
