/*
 * Flattens the objects under one root canvas into an array of nodes and computes the rectangle,
 * clip and text box of each. Build walks the hierarchy so that parents come before their children,
 * an order the other steps rely on. Layout settles the x axis completely, then y, and then works
 * out rectangles, scrolling and clips. Nodes hold raw pointers into the scene, so a tree may be
 * laid out only while IsCurrent holds. The stamp written into each rect tells which tree its node
 * index belongs to.
 */
#include "layout_tree.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/text/text_anchor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"

namespace engine::ui {

namespace {

// Axis 0 is x and axis 1 is y throughout, which lets one routine serve both directions.
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& AxisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Clamp with the bounds read in order, as the layout rules are written: below `lo` gives `lo`,
// otherwise above `hi` gives `hi` (so `hi` wins when the bounds cross).
float ClampOrdered(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float AlignmentOnAxis(text::TextAnchor a, int axis) {
  return axis == 0 ? text::HorizontalFraction(a) : text::VerticalFraction(a);
}

// The UI side of a component, or null. For one complete type the UiPart base always sits at the
// same offset, so the cast is made once per registered type and reused.
UiPart* AsUiPart(Component* c) {
  // Without type info there is no key to cache under, so the cast is made each time.
  const TypeInfo* type = c->typeInfo();
  if (type == nullptr) return dynamic_cast<UiPart*>(c);
  // Shared by all trees and not locked, so layout work has to stay on one thread at a time.
  static std::unordered_map<const TypeInfo*, std::ptrdiff_t> offsets;  // looked up only
  // A separate marker is needed because an offset of 0 is valid. Types without a UI side are
  // cached too, which spares them further casts.
  constexpr std::ptrdiff_t kNotUi = PTRDIFF_MIN;
  auto it = offsets.find(type);
  if (it == offsets.end()) {
    UiPart* part = dynamic_cast<UiPart*>(c);
    const std::ptrdiff_t offset =
        part == nullptr ? kNotUi : reinterpret_cast<char*>(part) - reinterpret_cast<char*>(c);
    it = offsets.emplace(type, offset).first;
  }
  return it->second == kNotUi ? nullptr : reinterpret_cast<UiPart*>(reinterpret_cast<char*>(c) + it->second);
}

}  // namespace

LayoutTree::LayoutTree(Canvas& root, std::uint64_t stamp) : root_(root), stamp_(stamp) {}

// ---------------------------------------------------------------------------------------------
// Building

void LayoutTree::Build(const World& world) {
  nodes_.clear();
  children_.clear();
  graphics_.clear();
  groups_.clear();
  scrollNodes_.clear();
  snapNodes_.clear();
  labelNodes_.clear();
  Canvas* canvas = root_.get();
  if (canvas == nullptr) return;
  // The versions are taken from the topmost object of the hierarchy, not from the canvas, so
  // changes above the canvas are noticed too. IsCurrent compares against them.
  hierarchyRoot_ = &canvas->transform().root().gameObject();
  hierarchyVersion_ = hierarchyRoot_->hierarchyVersion();
  unplacedVersion_ = world.unplacedStructureVersion();
  // Group 0 belongs to the root canvas and must exist before the walk, which starts in that group.
  groups_.push_back({canvas, canvas->sortingOrder(), {}});
  Visit(canvas->gameObject(), -1, 0, false);

  // Children ranges: nodes are in hierarchy order, so each parent's children come in sibling order.
  std::vector<int> count(nodes_.size() + 1, 0);
  // Counts the children of each parent one slot further on, so that the running sum below turns
  // the counts into start positions. A root with two childless children gives 0, 2, 0, 0 and then
  // 0, 2, 2, 2: the root owns range 0 to 2, the others are empty.
  for (const Node& n : nodes_) {
    if (n.parent >= 0) ++count[static_cast<size_t>(n.parent) + 1];
  }
  for (size_t i = 1; i < count.size(); ++i) count[i] += count[i - 1];
  children_.assign(count.back(), 0);
  // A second copy serves as write positions, because count must keep the range starts while
  // children_ is being filled.
  std::vector<int> fill(count.begin(), count.end() - 1);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    n.childBegin = count[i];
    n.childEnd = count[i + 1];
    if (n.parent >= 0) children_[static_cast<size_t>(fill[static_cast<size_t>(n.parent)]++)] = static_cast<int>(i);
  }
  for (Node& n : nodes_) {
    // Computed sizes are read only by a layout group, a fitter, or the group of a parent. Other
    // nodes skip measuring, which mainly saves text work.
    n.needsInputs = n.layoutGroup != nullptr || n.fitter != nullptr ||
                    (n.parent >= 0 && nodes_[static_cast<size_t>(n.parent)].layoutGroup != nullptr);
  }
  for (int index : labelNodes_) {
    const Node& n = nodes_[static_cast<size_t>(index)];
    // With these two values a label can tell on a text change whether a layout pass is needed at
    // all.
    n.label->sizeRead_ = n.needsInputs;
    n.label->treeStamp_ = stamp_;
  }
  // Graphics are grouped in hierarchy order, so a parent draws before its children. Hidden nodes
  // are still laid out, but their graphics enter no group.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    if (n.hidden) continue;
    for (int g = n.graphicBegin; g < n.graphicEnd; ++g) groups_[static_cast<size_t>(n.group)].graphics.push_back(g);
  }
}

bool LayoutTree::IsCurrent(const World& world) const {
  const Canvas* canvas = root_.get();
  const GameObject* root = hierarchyRoot_.get();
  if (canvas == nullptr || root == nullptr) return false;
  // Catches three cases: a change in objects not yet placed, a canvas moved under another top
  // object, and a change within the hierarchy.
  return world.unplacedStructureVersion() == unplacedVersion_ && &canvas->transform().root().gameObject() == root &&
         root->hierarchyVersion() == hierarchyVersion_;
}

// Lets an unchanged tree be kept under a new stamp. Rects and labels must follow together, or
// scroll content would look as if it belonged to another tree.
void LayoutTree::Restamp(std::uint64_t stamp) {
  stamp_ = stamp;
  for (const Node& n : nodes_) n.rect->layoutStamp_ = stamp;
  for (int index : labelNodes_) nodes_[static_cast<size_t>(index)].label->treeStamp_ = stamp;
}

void LayoutTree::Visit(GameObject& object, int parent, int group, bool hidden) {
  // The active flag is not tested for the root canvas's own object. For any other object, being
  // inactive leaves out everything below it as well.
  if ((parent >= 0 && !object.activeSelf()) || object.isPendingDestroy()) return;
  Node node;
  node.object = &object;
  node.parent = parent;
  node.group = group;
  node.hidden = hidden;
  // Remembered so that the additions made below can be taken back if the object turns out to have
  // no rect.
  const size_t graphicStart = graphics_.size();
  const size_t groupCount = groups_.size();
  bool childHidden = hidden;
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (c->isPendingDestroy()) continue;
    UiPart* part = AsUiPart(c);
    if (part == nullptr) continue;
    const std::uint32_t roles = part->uiRoles();
    if (roles == 0) continue;
    // Handled before the enabled test, so a rect counts even if its component is disabled.
    if ((roles & Role::Rect) != 0) {
      node.rect = static_cast<RectTransform*>(part);
      continue;
    }
    if (!c->enabled()) {
      // A disabled canvas inside another hides what is under it.
      if ((roles & Role::Canvas) != 0 && parent >= 0) {
        childHidden = true;
        node.hidden = true;
      }
      continue;
    }
    if ((roles & Role::Graphic) != 0) {
      // Every enabled graphic is collected, but for single roles such as image, label or fitter
      // the first component found wins.
      graphics_.push_back(static_cast<Graphic*>(part));
      if ((roles & Role::ImageGraphic) != 0 && node.image == nullptr) node.image = static_cast<Image*>(part);
      if ((roles & Role::LabelGraphic) != 0 && node.label == nullptr) node.label = static_cast<Label*>(part);
    }
    if ((roles & Role::LayoutGroup) != 0 && node.layoutGroup == nullptr) {
      node.layoutGroup = static_cast<LayoutGroup*>(part);
      if ((roles & Role::LinearGroup) != 0) node.linear = static_cast<HorizontalOrVerticalLayoutGroup*>(part);
      if ((roles & Role::GridGroup) != 0) node.grid = static_cast<GridLayoutGroup*>(part);
    }
    if ((roles & Role::LayoutElement) != 0 && node.element == nullptr) node.element = static_cast<LayoutElement*>(part);
    if ((roles & Role::SizeFitter) != 0 && node.fitter == nullptr) node.fitter = static_cast<ContentSizeFitter*>(part);
    if ((roles & Role::Clip) != 0) {
      node.clips = true;
      if ((roles & Role::MaskClip) != 0 && node.mask == nullptr) node.mask = static_cast<Mask*>(part);
    }
    if ((roles & Role::ScrollRect) != 0 && node.scroll == nullptr) node.scroll = static_cast<ScrollRect*>(part);
    if ((roles & Role::ScrollSnap) != 0 && node.snap == nullptr) node.snap = static_cast<ScrollSnap*>(part);
    if ((roles & Role::Canvas) != 0 && parent >= 0) {
      auto* nested = static_cast<Canvas*>(part);
      // Without overrideSorting a nested canvas stays in its parent's draw group. The root's own
      // canvas is excluded by the parent test, as group 0 is already its own.
      if (nested->overrideSorting()) {
        groups_.push_back({nested, nested->sortingOrder(), {}});
        // The node moves to the new group as a whole, so graphics on the canvas's object draw
        // there too, whatever the component order. Its children inherit the group.
        node.group = static_cast<int>(groups_.size()) - 1;
      }
    }
  }
  if (node.rect == nullptr) {  // not a UI object: neither it nor what is under it is laid out
    // Graphics and groups may have been added before the missing rect was known. Both lists return
    // to their old length, so later indices stay right.
    graphics_.resize(graphicStart);
    groups_.resize(groupCount);
    return;
  }
  node.graphicBegin = static_cast<int>(graphicStart);
  node.graphicEnd = static_cast<int>(graphics_.size());
  // Copied here, which is why changing the flag has to count as a structure change.
  node.inLayout = node.element == nullptr || !node.element->ignoreLayout_;
  const int index = static_cast<int>(nodes_.size());
  // Lets code that holds only the rect find its node, provided the stamp matches this tree.
  node.rect->node_ = index;
  node.rect->layoutStamp_ = stamp_;
  if (node.scroll != nullptr) scrollNodes_.push_back(index);
  if (node.snap != nullptr) snapNodes_.push_back(index);
  if (node.label != nullptr) labelNodes_.push_back(index);
  const int childGroup = node.group;
  // Added before the children are visited, so a parent's index is smaller than those of its
  // descendants.
  nodes_.push_back(node);
  for (Transform* child : object.transform().children()) Visit(child->gameObject(), index, childGroup, childHidden);
}

// ---------------------------------------------------------------------------------------------
// The pass

void LayoutTree::Layout(Vector2 screen, std::vector<std::function<void()>>& after) {
  Canvas* canvas = root_.get();
  if (canvas == nullptr || nodes_.empty()) return;
  float scale = 1.0f;
  if (auto* scaler = canvas->gameObject().GetComponent<CanvasScaler>(); scaler != nullptr && scaler->isActiveAndEnabled()) {
    scale = scaler->ScaleFor(screen);
  }
  // The scale is a divisor below, so zero, negative, NaN and infinite values fall back to 1.
  if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
  canvas->scaleFactor_ = scale;
  // Canvas units rather than pixels: a 1920 pixel wide screen at scale 2 is 960 units wide.
  canvasSize_[0] = screen.x / scale;
  canvasSize_[1] = screen.y / scale;
  // Width must be final before height starts, because the height of wrapped text and the row count
  // of a flexible grid are read from it.
  for (int axis = 0; axis < 2; ++axis) {
    // Runs backwards so that children have their sizes before the parent sums them up.
    for (size_t i = nodes_.size(); i-- > 0;) ComputeInputs(static_cast<int>(i), axis);
    // Runs forwards so that a parent has its size, and has placed its children, before they take
    // their own.
    for (size_t i = 0; i < nodes_.size(); ++i) LayOutAlong(static_cast<int>(i), axis);
  }
  ComputeRects(scale);
  bool moved = false;
  ResolveScrolling(moved);
  // Scrolling moves content after the rectangles were computed, so they are worked out again
  // before clips use them.
  if (moved) ComputeRects(scale);
  ComputeClipsAndText();
  for (int index : scrollNodes_) {
    ScrollRect* s = nodes_[static_cast<size_t>(index)].scroll;
    if (!s->TakePositionChange()) continue;
    // Listeners are collected for the caller instead of being invoked here, since they may change
    // the tree in mid-pass. The reference is tested again later in case the scroll rect is gone by
    // then.
    after.push_back([ref = Ref<ScrollRect>(s)] {
      if (ScrollRect* live = ref.get()) live->onValueChanged.Invoke(live->normalizedPosition());
    });
  }
}

void LayoutTree::ComputeInputs(int i, int axis) {
  Node& n = nodes_[static_cast<size_t>(i)];
  if (!n.needsInputs) return;  // nothing reads its sizes: its text need not be measured
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
  if (n.layoutGroup != nullptr) {
    // The group's own totals are stored apart from the node's sizes, because SetLinear needs them
    // without the overrides applied below.
    const ChildSizes g = n.grid != nullptr ? CalcGrid(n, axis) : CalcLinear(n, axis);
    n.groupMin[axis] = g.min;
    n.groupPreferred[axis] = g.preferred;
    n.groupFlexible[axis] = g.flexible;
    min = g.min;
    preferred = g.preferred;
    flexible = g.flexible;
  }
  if (n.label != nullptr) {
    // On the second axis the width is already final, so wrapped text is measured at the width it
    // will really have.
    preferred = std::max(preferred, axis == 0 ? n.label->preferredSize().x : n.label->PreferredHeight(n.size[0]));
  }
  if (n.image != nullptr) preferred = std::max(preferred, Axis(n.image->preferredSize(), axis));
  // A layout element replaces the sizes found so far instead of adding to them; negative values
  // leave them alone.
  if (const LayoutElement* e = n.element) {
    if (e->min(axis) >= 0.0f) min = e->min(axis);
    if (e->preferred(axis) >= 0.0f) preferred = e->preferred(axis);
    if (e->flexible(axis) >= 0.0f) flexible = e->flexible(axis);
  }
  n.min[axis] = min;
  // Keeps preferred from falling below min, even when an element sets them the other way round.
  n.preferred[axis] = std::max(min, preferred);
  n.flexible[axis] = std::max(0.0f, flexible);
}

void LayoutTree::LayOutAlong(int i, int axis) {
  Node& n = nodes_[static_cast<size_t>(i)];
  if (n.parent < 0) {
    // The root canvas covers the whole screen whatever its own anchors say.
    n.size[axis] = canvasSize_[axis];
  } else {
    const Node& p = nodes_[static_cast<size_t>(n.parent)];
    RectTransform& r = *n.rect;
    // The part of the parent between the anchors. With a parent of 400, anchors at 0 and 0.5 and a
    // sizeDelta of -20, the size is 180.
    const float span = Axis(r.anchorMax_, axis) - Axis(r.anchorMin_, axis);
    if (n.fitter != nullptr && n.fitter->fit(axis) != FitMode::Unconstrained) {
      const float target = n.fitter->fit(axis) == FitMode::MinSize ? n.min[axis] : n.preferred[axis];
      // Solves the size rule below for sizeDelta: a target of 150 over an anchored stretch of 200
      // stores -50.
      AxisRef(r.sizeDelta_, axis) = target - p.size[axis] * span;
    }
    n.size[axis] = p.size[axis] * span + Axis(r.sizeDelta_, axis);
  }
  // Writes the children's anchors and sizeDelta now. Their own turn comes later in the same loop,
  // so they already read the new values.
  if (n.layoutGroup != nullptr) {
    if (n.grid != nullptr) {
      SetGrid(n, axis);
    } else if (n.linear != nullptr) {
      SetLinear(n, axis);
    }
  }
}

void LayoutTree::ComputeRects(float scale) {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    RectTransform& r = *n.rect;
    Rect rect;
    if (n.parent < 0) {
      rect = {0.0f, 0.0f, canvasSize_[0], canvasSize_[1]};
    } else {
      // The parent's rectangle was computed earlier in this loop, as parents come first.
      const Rect& pr = nodes_[static_cast<size_t>(n.parent)].rect->canvasRect_;
      const float ax0 = pr.x + pr.width * r.anchorMin_.x;
      const float ax1 = pr.x + pr.width * r.anchorMax_.x;
      const float ay0 = pr.y + pr.height * r.anchorMin_.y;
      const float ay1 = pr.y + pr.height * r.anchorMax_.y;
      // The pivot point sits at its fraction between the anchors, plus the offset. In a parent 400
      // wide, with anchors and pivot at 0.5, an offset of 10 and a width of 100, the pivot is at
      // 210 and the left edge at 160.
      const float px = ax0 + (ax1 - ax0) * r.pivot_.x + r.anchoredPosition_.x;
      const float py = ay0 + (ay1 - ay0) * r.pivot_.y + r.anchoredPosition_.y;
      rect = {px - n.size[0] * r.pivot_.x, py - n.size[1] * r.pivot_.y, n.size[0], n.size[1]};
    }
    r.canvasRect_ = rect;
    r.screenRect_ = {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    r.canvasScale_ = scale;
  }
}

void LayoutTree::ResolveScrolling(bool& moved) {
  for (int index : scrollNodes_) {
    // Every scroll rect is resolved, even after one has already reported a move.
    if (nodes_[static_cast<size_t>(index)].scroll->ResolvePosition()) moved = true;
  }
  for (int index : snapNodes_) {
    ScrollSnap* snap = nodes_[static_cast<size_t>(index)].snap;
    RectTransform* content = snap->content();
    // Content that is missing or was not placed by this tree has no usable node index, so the snap
    // gets an empty layout.
    if (content == nullptr || content->layoutStamp_ != stamp_) {
      snap->ReceiveLayout({}, 0.0f);
      continue;
    }
    const int axis = snap->horizontal() ? 0 : 1;
    const Node& cn = nodes_[static_cast<size_t>(content->node_)];
    const Rect& cr = content->canvasRect_;
    // Page centers are measured from the content's pivot point, so they stay the same when the
    // content scrolls. Content starting at 0 with pivot 0 and three pages of 300 gives 150, 450
    // and 750.
    const float pivot = Axis(cr.min(), axis) + Axis(cr.size(), axis) * Axis(content->pivot_, axis);
    std::vector<float> centers;
    // Each direct child with a node counts as a page, including those that ignore their layout
    // group.
    for (int k = cn.childBegin; k < cn.childEnd; ++k) {
      const Rect& pr = nodes_[static_cast<size_t>(children_[static_cast<size_t>(k)])].rect->canvasRect_;
      centers.push_back(Axis(pr.center(), axis) - pivot);
    }
    const float view = Axis(snap->viewRect().canvasRect_.center(), axis) - pivot;
    snap->ReceiveLayout(std::move(centers), view);
    // Comes after ReceiveLayout, so a pending jump is resolved with the centers of this pass.
    if (snap->ResolveJump()) moved = true;
  }
}

void LayoutTree::ComputeClipsAndText() {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    const Node* p = n.parent >= 0 ? &nodes_[static_cast<size_t>(n.parent)] : nullptr;
    // A node takes the clip its parent set for children, so a clipping object does not clip its
    // own graphics.
    const bool clipped = p != nullptr && p->hasChildClip;
    const Rect clip = clipped ? p->childClip : Rect{};
    // Hides the graphics on the mask's object while its rectangle goes on clipping the children.
    const bool maskHidesOwn = n.mask != nullptr && !n.mask->showMaskGraphic();
    for (int g = n.graphicBegin; g < n.graphicEnd; ++g) {
      Graphic* graphic = graphics_[static_cast<size_t>(g)];
      graphic->clipped_ = clipped;
      graphic->clipRect_ = clip;
      graphic->hiddenByMask_ = maskHidesOwn;
    }
    if (n.clips) {
      // Nested clips narrow one another: the child area is the overlap of the inherited clip and
      // this rectangle, in screen pixels.
      n.childClip = clipped ? Rect::Intersection(clip, n.rect->screenRect_) : n.rect->screenRect_;
      n.hasChildClip = true;
    } else {
      n.childClip = clip;
      n.hasChildClip = clipped;
    }
  }
  for (int index : labelNodes_) {
    const Node& n = nodes_[static_cast<size_t>(index)];
    // Given in canvas units, not pixels. Done after the clips, when sizes no longer change.
    n.label->UpdateLayout({n.size[0], n.size[1]});
  }
}

void LayoutTree::AppendDrawGroups(std::vector<DrawGroup>& out, size_t& used) const {
  for (const Group& g : groups_) {
    // Entries left from earlier calls are reused up to used, which keeps the storage of their
    // graphics lists.
    if (used == out.size()) out.emplace_back();
    DrawGroup& d = out[used++];
    d.canvas = g.canvas;
    // Read afresh from the canvas, because changing the sorting order requests a pass but does not
    // rebuild the tree.
    d.sortingOrder = g.canvas != nullptr ? g.canvas->sortingOrder() : 0;
    d.graphics.clear();
    for (int k : g.graphics) d.graphics.push_back(graphics_[static_cast<size_t>(k)]);
  }
}

// ---------------------------------------------------------------------------------------------
// Layout groups

int LayoutTree::LayoutChildCount(const Node& n) const {
  // Counts only children that take part in layout, so ignored ones leave no empty cell.
  int count = 0;
  for (int k = n.childBegin; k < n.childEnd; ++k) count += nodes_[static_cast<size_t>(children_[static_cast<size_t>(k)])].inLayout ? 1 : 0;
  return count;
}

LayoutTree::ChildSizes LayoutTree::GetChildSizes(const Node& child, int axis, bool controlSize, bool forceExpand) const {
  ChildSizes s{};
  if (!controlSize) {
    // A child whose size is not controlled asks for exactly its current sizeDelta, with nothing to
    // shrink or stretch.
    s.min = Axis(child.rect->sizeDelta_, axis);
    s.preferred = s.min;
    s.flexible = 0.0f;
  } else {
    s.min = child.min[axis];
    s.preferred = child.preferred[axis];
    s.flexible = child.flexible[axis];
  }
  if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutTree::ChildSizes LayoutTree::CalcLinear(const Node& n, int axis) const {
  const HorizontalOrVerticalLayoutGroup& g = *n.linear;
  const float padding = static_cast<float>(axis == 0 ? g.padding_.horizontal() : g.padding_.vertical());
  const bool control = axis == 0 ? g.controlWidth_ : g.controlHeight_;
  const bool expand = axis == 0 ? g.expandWidth_ : g.expandHeight_;
  // True across the group's direction, false along it. For a vertical group that means true for x
  // and false for y.
  const bool alongOther = g.isVertical() ^ (axis == 1);
  ChildSizes total{padding, padding, 0.0f};
  int count = 0;
  for (int k = n.childBegin; k < n.childEnd; ++k) {
    const Node& child = nodes_[static_cast<size_t>(children_[static_cast<size_t>(k)])];
    if (!child.inLayout) continue;
    const ChildSizes cs = GetChildSizes(child, axis, control, expand);
    if (alongOther) {
      // Across the direction the children lie side by side, so the largest one decides rather than
      // the sum.
      total.min = std::max(cs.min + padding, total.min);
      total.preferred = std::max(cs.preferred + padding, total.preferred);
      total.flexible = std::max(cs.flexible, total.flexible);
    } else {
      total.min += cs.min + g.spacing_;
      total.preferred += cs.preferred + g.spacing_;
      total.flexible += cs.flexible;
    }
    ++count;
  }
  // Each child added one gap, and the last has none after it. Padding 20, children of 50 and 70
  // and a spacing of 10 give 150. An empty group keeps just its padding.
  if (!alongOther && count > 0) {
    total.min -= g.spacing_;
    total.preferred -= g.spacing_;
  }
  total.preferred = std::max(total.min, total.preferred);
  return total;
}

float LayoutTree::StartOffset(const Node& n, int axis, float requiredSpaceWithoutPadding) const {
  const RectOffset& pad = n.layoutGroup->padding_;
  const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
  // Negative when the content overflows, and the alignment then spreads the overflow: centered
  // content sticks out equally on both sides. With size 300, content 180, padding 10 on each side
  // and a fraction of 0.5, the start is 60.
  const float surplus = n.size[axis] - required;
  return static_cast<float>(axis == 0 ? pad.left : pad.top) + surplus * AlignmentOnAxis(n.layoutGroup->childAlignment_, axis);
}

// Takes the position of the near edge, measured from the parent's left or top. A null size keeps
// the child's present sizeDelta.
void LayoutTree::SetChildAlongAxis(Node& child, int axis, float pos, const float* size) {
  RectTransform& r = *child.rect;
  const float s = size != nullptr ? *size : Axis(r.sizeDelta_, axis);
  if (axis == 0) {
    // With both anchors on the same edge nothing stretches, so sizeDelta is the actual size. A
    // position of 10, size 100 and pivot 0.5 store an offset of 60.
    r.anchorMin_.x = 0.0f;
    r.anchorMax_.x = 0.0f;
    r.sizeDelta_.x = s;
    r.anchoredPosition_.x = pos + s * r.pivot_.x;
  } else {
    // Measured down from the parent's top edge.
    r.anchorMin_.y = 1.0f;
    r.anchorMax_.y = 1.0f;
    r.sizeDelta_.y = s;
    // Negative because anchored positions grow upward: 10 down, height 40 and pivot 0.5 give -30.
    r.anchoredPosition_.y = -pos - s * (1.0f - r.pivot_.y);
  }
}

void LayoutTree::SetLinear(Node& n, int axis) {
  const HorizontalOrVerticalLayoutGroup& g = *n.linear;
  const float size = n.size[axis];
  const bool control = axis == 0 ? g.controlWidth_ : g.controlHeight_;
  const bool expand = axis == 0 ? g.expandWidth_ : g.expandHeight_;
  const float alignment = AlignmentOnAxis(g.childAlignment_, axis);
  const bool alongOther = g.isVertical() ^ (axis == 1);
  const float padding = static_cast<float>(axis == 0 ? g.padding_.horizontal() : g.padding_.vertical());
  if (alongOther) {
    const float inner = size - padding;
    for (int k = n.childBegin; k < n.childEnd; ++k) {
      Node& child = nodes_[static_cast<size_t>(children_[static_cast<size_t>(k)])];
      if (!child.inLayout) continue;
      const ChildSizes cs = GetChildSizes(child, axis, control, expand);
      // A flexible child fills the inner space, others stop at their preferred size. With a size
      // of 200 and padding of 20, a child preferring 80 gets 180 or 80. The minimum holds even if
      // it overflows.
      float required = ClampOrdered(inner, cs.min, cs.flexible > 0.0f ? size : cs.preferred);
      const float start = StartOffset(n, axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, &required);
      } else {
        // The child keeps its own size, so it is aligned inside the space reserved for it.
        const float offsetInCell = (required - Axis(child.rect->sizeDelta_, axis)) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell, nullptr);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? g.padding_.left : g.padding_.top);
  float itemFlexibleMultiplier = 0.0f;
  // Set by ComputeInputs earlier in the same axis pass, so that step must have run for this node.
  const float totalMin = n.groupMin[axis];
  const float totalPreferred = n.groupPreferred[axis];
  const float totalFlexible = n.groupFlexible[axis];
  const float surplus = size - totalPreferred;
  if (surplus > 0.0f) {
    if (totalFlexible == 0.0f) {
      // With no flexible child the row keeps its preferred size and is shifted as a block. Padding
      // is taken out because StartOffset adds it again.
      pos = StartOffset(n, axis, totalPreferred - padding);
    } else if (totalFlexible > 0.0f) {
      itemFlexibleMultiplier = surplus / totalFlexible;
    }
  }
  float minMaxLerp = 0.0f;
  // Shows how far the space reaches from minimum to preferred. With totals of 100 and 200 and a
  // size of 150 it is 0.5, so a child between 40 and 80 gets 60. Equal totals are skipped, as they
  // would divide by zero.
  if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
  for (int k = n.childBegin; k < n.childEnd; ++k) {
    Node& child = nodes_[static_cast<size_t>(children_[static_cast<size_t>(k)])];
    if (!child.inLayout) continue;
    const ChildSizes cs = GetChildSizes(child, axis, control, expand);
    // The shares do not mix: the flexible part counts only with a surplus, and by then the blend
    // has reached the preferred size.
    float childSize = cs.min + (cs.preferred - cs.min) * minMaxLerp + cs.flexible * itemFlexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, &childSize);
    } else {
      const float offsetInCell = (childSize - Axis(child.rect->sizeDelta_, axis)) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell, nullptr);
    }
    pos += childSize + g.spacing_;
  }
}

LayoutTree::ChildSizes LayoutTree::CalcGrid(const Node& n, int axis) const {
  const GridLayoutGroup& g = *n.grid;
  const int count = LayoutChildCount(n);
  const float cc = static_cast<float>(std::max(1, g.constraintCount_));
  if (axis == 0) {
    float minColumns = 1.0f;
    float preferredColumns = 1.0f;
    if (g.constraint_ == GridConstraint::FixedColumnCount) {
      minColumns = preferredColumns = cc;
    } else if (g.constraint_ == GridConstraint::FixedRowCount) {
      // The small deduction keeps rounding from adding a column to an exact quotient: 6 children
      // in 3 rows stay at 2 columns, while 7 need 3.
      minColumns = preferredColumns = std::ceil(static_cast<float>(count) / cc - 0.001f);
    } else {
      // Without a constraint a roughly square grid is preferred, so 10 children ask for 4 columns,
      // but one column is enough as a minimum.
      preferredColumns = std::ceil(std::sqrt(static_cast<float>(count)));
    }
    const float pad = static_cast<float>(g.padding_.horizontal());
    const float step = g.cellSize_.x + g.spacing_.x;
    // One spacing is taken off because the last column has no gap after it: three cells of 100,
    // spacing 10 and padding 20 give 340.
    return {pad + step * minColumns - g.spacing_.x, pad + step * std::max(minColumns, preferredColumns) - g.spacing_.x, 0.0f};
  }
  float minRows = 0.0f;
  if (g.constraint_ == GridConstraint::FixedColumnCount) {
    minRows = std::ceil(static_cast<float>(count) / cc - 0.001f);
  } else if (g.constraint_ == GridConstraint::FixedRowCount) {
    minRows = cc;
  } else {
    // Relies on the width being final, so rows are counted from the columns that really fit. One
    // spacing is added to the width since the last column needs none: 320 with cells of 100 and
    // spacing 10 holds 3, so 10 children take 4 rows.
    const float width = n.size[0];
    const float step = g.cellSize_.x + g.spacing_.x;
    const float columns = step > 0.0f
                              ? std::max(1.0f, std::floor((width - static_cast<float>(g.padding_.horizontal()) + g.spacing_.x + 0.001f) / step))
                              : 1.0f;
    minRows = std::ceil(static_cast<float>(count) / columns);
  }
  const float space = static_cast<float>(g.padding_.vertical()) + (g.cellSize_.y + g.spacing_.y) * minRows - g.spacing_.y;
  return {space, space, 0.0f};
}

void LayoutTree::SetGrid(Node& n, int axis) {
  const GridLayoutGroup& g = *n.grid;
  if (axis == 0) {
    // Sizes now; positions with the height, when both axes are known.
    for (int k = n.childBegin; k < n.childEnd; ++k) {
      Node& child = nodes_[static_cast<size_t>(children_[static_cast<size_t>(k)])];
      if (!child.inLayout) continue;
      RectTransform& r = *child.rect;
      // Set in the x pass so that each child finds its cell size when its own turn comes, in this
      // pass and in the next.
      r.anchorMin_ = {0.0f, 1.0f};
      r.anchorMax_ = {0.0f, 1.0f};
      r.sizeDelta_ = g.cellSize_;
    }
    return;
  }
  const int count = LayoutChildCount(n);
  const float width = n.size[0];
  const float height = n.size[1];
  const int cc = std::max(1, g.constraintCount_);
  int cellsX = 1;
  int cellsY = 1;
  if (g.constraint_ == GridConstraint::FixedColumnCount) {
    cellsX = cc;
    // Rounds up by hand: 8 children in 3 columns make 2 full rows and one more. If they fit in one
    // row, cellsY stays 1.
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (g.constraint_ == GridConstraint::FixedRowCount) {
    cellsY = cc;
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    const float stepX = g.cellSize_.x + g.spacing_.x;
    const float stepY = g.cellSize_.y + g.spacing_.y;
    // A step of zero or less would put no limit on the cells, so all children then go in one line.
    cellsX = stepX <= 0.0f ? count : std::max(1, static_cast<int>(std::floor((width - static_cast<float>(g.padding_.horizontal()) + g.spacing_.x + 0.001f) / stepX)));
    cellsY = stepY <= 0.0f ? count : std::max(1, static_cast<int>(std::floor((height - static_cast<float>(g.padding_.vertical()) + g.spacing_.y + 0.001f) / stepY)));
  }
  // The corner's value carries two flags: an odd value mirrors the columns, 2 or more mirrors the
  // rows. The order of the enum matters for this.
  const int cornerX = static_cast<int>(g.startCorner_) % 2;
  const int cornerY = static_cast<int>(g.startCorner_) / 2;
  int perMainAxis = 1;
  int actualX = 1;
  int actualY = 1;
  const auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : a; };
  if (g.startAxis_ == GridAxis::Horizontal) {
    // The number of cells filled before the line wraps.
    perMainAxis = std::max(1, cellsX);
    // Reduced to the cells in use, so that alignment acts on the occupied block: two children with
    // room for five count as 2 columns and 1 row.
    actualX = std::clamp(cellsX, 1, std::max(1, count));
    actualY = std::clamp(cellsY, 1, std::max(1, ceilDiv(count, perMainAxis)));
  } else {
    perMainAxis = std::max(1, cellsY);
    actualY = std::clamp(cellsY, 1, std::max(1, count));
    actualX = std::clamp(cellsX, 1, std::max(1, ceilDiv(count, perMainAxis)));
  }
  const float requiredX = static_cast<float>(actualX) * g.cellSize_.x + static_cast<float>(actualX - 1) * g.spacing_.x;
  const float requiredY = static_cast<float>(actualY) * g.cellSize_.y + static_cast<float>(actualY - 1) * g.spacing_.y;
  // Both positions are worked out in the y pass, the first time width and height are both final.
  const float startX = StartOffset(n, 0, requiredX);
  const float startY = StartOffset(n, 1, requiredY);
  int i = 0;
  for (int k = n.childBegin; k < n.childEnd; ++k) {
    Node& child = nodes_[static_cast<size_t>(children_[static_cast<size_t>(k)])];
    if (!child.inLayout) continue;
    // With three cells per line, child 5 goes to column 2, row 1 when filling horizontally, and to
    // column 1, row 2 when filling vertically.
    int x = g.startAxis_ == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = g.startAxis_ == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrored within the used columns, so with three of them column 0 becomes 2, and a last,
    // shorter row starts from the right.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    float cw = g.cellSize_.x;
    float ch = g.cellSize_.y;
    // The width written is the cell width set in the x pass, so the sizes computed there still
    // hold and only the position is new.
    SetChildAlongAxis(child, 0, startX + (g.cellSize_.x + g.spacing_.x) * static_cast<float>(x), &cw);
    SetChildAlongAxis(child, 1, startY + (g.cellSize_.y + g.spacing_.y) * static_cast<float>(y), &ch);
    // Advances only for children in the layout; ignored ones were skipped above.
    ++i;
  }
}

}  // namespace engine::ui
