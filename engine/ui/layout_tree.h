#pragma once
// One root canvas as the layout pass sees it: its active UI objects flattened in hierarchy order
// (parents before children, children in sibling order), with what each one is to the pass. Built
// again only when the object tree changes; laid out whenever anything changed.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_service.h"

namespace engine {
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;
class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class Graphic;
class Image;
class Label;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectTransform;
class ScrollRect;
class ScrollSnap;

class LayoutTree {
 public:
  LayoutTree(Canvas& root, std::uint64_t stamp);

  Canvas* canvas() const { return root_.get(); }
  // Flattens the canvas's hierarchy. `stamp` marks the rects it places.
  void Build(const World& world);
  // Whether the canvas's hierarchy is as it was built: no structure change in it since, none
  // that the world could not place, and the canvas under the same root object.
  bool IsCurrent(const World& world) const;
  // Marks the rects and labels as this tree's under a new stamp (kept across a rebuild of others).
  void Restamp(std::uint64_t stamp);
  // Sizes and places everything for a screen of `screen` pixels; callbacks to raise once the
  // pass is over (scroll positions that changed) go to `after`.
  void Layout(Vector2 screen, std::vector<std::function<void()>>& after);
  // This tree's canvases (the root one, then nested ones that override the sorting) with their
  // graphics in draw order, written over out[used...] (their lists' storage is reused) and
  // appended past the end; `used` grows by the groups written.
  void AppendDrawGroups(std::vector<DrawGroup>& out, size_t& used) const;
  size_t nodeCount() const { return nodes_.size(); }

 private:
  struct Node {
    RectTransform* rect = nullptr;
    GameObject* object = nullptr;
    int parent = -1;
    int childBegin = 0;  // into children_
    int childEnd = 0;
    int graphicBegin = 0;  // into graphics_
    int graphicEnd = 0;
    int group = 0;  // draw group
    LayoutGroup* layoutGroup = nullptr;
    HorizontalOrVerticalLayoutGroup* linear = nullptr;
    GridLayoutGroup* grid = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Label* label = nullptr;
    Image* image = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    Mask* mask = nullptr;
    bool clips = false;
    bool hidden = false;  // under a disabled canvas: laid out, not drawn
    bool inLayout = true;  // not ignoring layout
    bool needsInputs = false;  // a group or a fitter reads its sizes
    float min[2] = {0, 0};
    float preferred[2] = {0, 0};
    float flexible[2] = {0, 0};
    float size[2] = {0, 0};
    float groupMin[2] = {0, 0};  // what the layout group alone asks for
    float groupPreferred[2] = {0, 0};
    float groupFlexible[2] = {0, 0};
    Rect childClip;
    bool hasChildClip = false;
  };
  struct Group {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<int> graphics;  // into graphics_
  };

  void Visit(GameObject& object, int parent, int group, bool hidden);
  void ComputeInputs(int i, int axis);
  void LayOutAlong(int i, int axis);
  void ComputeRects(float scale);
  void ResolveScrolling(bool& moved);
  void ComputeClipsAndText();

  // Layout groups.
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes GetChildSizes(const Node& child, int axis, bool controlSize, bool forceExpand) const;
  ChildSizes CalcLinear(const Node& n, int axis) const;
  void SetLinear(Node& n, int axis);
  ChildSizes CalcGrid(const Node& n, int axis) const;
  void SetGrid(Node& n, int axis);
  float StartOffset(const Node& n, int axis, float requiredSpaceWithoutPadding) const;
  void SetChildAlongAxis(Node& child, int axis, float pos, const float* size);
  int LayoutChildCount(const Node& n) const;

  Ref<Canvas> root_;
  std::uint64_t stamp_;
  Ref<GameObject> hierarchyRoot_;  // the root object of the canvas's hierarchy when built
  std::uint64_t hierarchyVersion_ = 0;
  std::uint64_t unplacedVersion_ = 0;
  float canvasSize_[2] = {0, 0};
  std::vector<Node> nodes_;
  std::vector<int> children_;
  std::vector<Graphic*> graphics_;
  std::vector<Group> groups_;
  std::vector<int> scrollNodes_;
  std::vector<int> snapNodes_;
  std::vector<int> labelNodes_;
};

}  // namespace engine::ui
