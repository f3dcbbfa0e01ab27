#include "engine/ui/ui_service.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_engine.h"
#include "engine/ui/rect_transform.h"
#include "layout_tree.h"
#include "pointer_router.h"

namespace engine::ui {

namespace {
std::uint64_t g_treeStamp = 0;  // every tree build in the process gets its own
}  // namespace

bool RectTransform::isLaidOut() const {
  UiService* ui = FindUi();
  return ui != nullptr && layoutStamp_ != 0 && layoutStamp_ >= ui->firstLiveStamp();
}

UiService::UiService(Runtime& runtime) : runtime_(runtime) {
  // Input first, so its sampling runs before pointer routing in the same phase.
  runtime_.Service<input::InputService>();
  router_ = std::make_unique<PointerRouter>(*this, runtime_);
  inputCallback_ = runtime_.AddPhaseCallback(FramePhase::InputSample, [this] { ProcessPointers(); });
  layoutCallback_ = runtime_.AddPhaseCallback(FramePhase::UILayout, [this] {
    EnsureLayout();
    EndFrame();
  });
}

UiService::~UiService() {
  runtime_.RemovePhaseCallback(inputCallback_);
  runtime_.RemovePhaseCallback(layoutCallback_);
}

Vector2 UiService::screenSize() const { return screenSource_ ? screenSource_() : screen_; }

void UiService::SetScreenSize(Vector2 pixels) {
  if (!(pixels.x >= 1.0f) || !(pixels.y >= 1.0f)) {
    LogError(Format("UI: a screen of {0} x {1} pixels is refused", pixels.x, pixels.y));
    return;
  }
  screen_ = pixels;
  dirty_ = true;
}

bool UiService::NeedsPass() const {
  return dirty_ || runtime_.world().structureVersion() != seenStructure_ || screenSize() != seenScreen_;
}

void UiService::EnsureLayout() {
  if (NeedsPass()) Pass();
}

Status UiService::TakeFacadeFailure() {
  if (failuresLeft_ <= 0) return Status::Ok();
  --failuresLeft_;
  return Status::Fail(failureMessage_);
}

void UiService::FailNextFacadeUpdates(int count, std::string message) {
  failuresLeft_ = count < 0 ? 0 : count;
  failureMessage_ = std::move(message);
}

namespace {
// By sorting order, equal orders kept in the canvases' order: an insertion sort, which needs
// no buffer (a screen holds a handful of groups, mostly in order already).
void SortGroupsStably(std::vector<DrawGroup>& groups) {
  for (size_t i = 1; i < groups.size(); ++i) {
    size_t j = i;
    while (j > 0 && groups[i].sortingOrder < groups[j - 1].sortingOrder) --j;
    if (j != i) std::rotate(groups.begin() + static_cast<std::ptrdiff_t>(j), groups.begin() + static_cast<std::ptrdiff_t>(i),
                            groups.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
}
}  // namespace

void UiService::Pass() {
  const std::uint64_t structure = runtime_.world().structureVersion();
  if (structure != seenStructure_) {
    RebuildChangedTrees();
    seenStructure_ = structure;
  }
  const Vector2 screen = screenSize();
  seenScreen_ = screen;
  std::vector<std::function<void()>> after;
  for (const auto& tree : trees_) tree->Layout(screen, after);
  // The groups and their lists are written over the last pass's, so a pass allocates only
  // when the UI grew.
  size_t used = 0;
  for (const auto& tree : trees_) tree->AppendDrawGroups(groups_, used);
  groups_.resize(used);
  SortGroupsStably(groups_);
  dirty_ = false;
  ++passes_;
  for (auto& fn : after) fn();  // listeners may change the UI again: that is the next pass's work
}

void UiService::RebuildChangedTrees() {
  // A tree whose hierarchy saw no change is kept (an object instantiated elsewhere, a cannonball,
  // leaves the screens' trees alone); the others are built again, in the canvases' order.
  const World& world = runtime_.world();
  keptTrees_.clear();
  keptTrees_.swap(trees_);
  bool changed = false;
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  for (const Ref<Canvas>& c : canvases_) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas() || c->gameObject().isPendingDestroy()) continue;
    auto kept = std::find_if(keptTrees_.begin(), keptTrees_.end(), [&](const std::unique_ptr<LayoutTree>& t) {
      return t != nullptr && t->canvas() == c.get() && t->IsCurrent(world);
    });
    if (kept != keptTrees_.end()) {
      trees_.push_back(std::move(*kept));
      continue;
    }
    auto tree = std::make_unique<LayoutTree>(*c, 0);
    tree->Build(world);
    trees_.push_back(std::move(tree));
    changed = true;
  }
  for (const auto& t : keptTrees_) changed = changed || t != nullptr;  // a tree dropped
  keptTrees_.clear();
  if (!changed) return;
  // Rects of the dropped and rebuilt trees read as not laid out: every live tree takes a new stamp.
  firstLiveStamp_ = g_treeStamp + 1;
  for (const auto& t : trees_) t->Restamp(++g_treeStamp);
}

const std::vector<DrawGroup>& UiService::drawGroups() {
  EnsureLayout();
  return groups_;
}

std::vector<RaycastHit> UiService::Raycast(Vector2 point) {
  EnsureLayout();
  std::vector<RaycastHit> hits;
  for (size_t gi = groups_.size(); gi-- > 0;) {
    const DrawGroup& group = groups_[gi];
    for (size_t k = group.graphics.size(); k-- > 0;) {
      Graphic* g = group.graphics[k];
      if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
      if (g->isClipped() && !g->clipRect().Contains(point)) continue;
      if (!g->HitTest(point)) continue;
      hits.push_back({g, &g->gameObject(), group.sortingOrder, static_cast<int>(k)});
    }
  }
  return hits;
}

void UiService::Register(Canvas& canvas) {
  for (const auto& c : canvases_) {
    if (c.get() == &canvas) return;
  }
  canvases_.emplace_back(&canvas);
  dirty_ = true;
}

void UiService::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
  dirty_ = true;
}

void UiService::Register(EventSystem& system) {
  for (const auto& e : eventSystems_) {
    if (e.get() == &system) return;
  }
  eventSystems_.emplace_back(&system);
}

void UiService::Unregister(EventSystem& system) {
  std::erase_if(eventSystems_, [&](const Ref<EventSystem>& e) { return !e || e.get() == &system; });
}

EventSystem* UiService::currentEventSystem() const {
  for (const auto& e : eventSystems_) {
    if (e && e->isActiveAndEnabled()) return e.get();
  }
  return nullptr;
}

LayoutEngine* UiService::layoutEngine() const { return layoutEngine_.get(); }

void UiService::SetLayoutEngine(LayoutEngine* engine) { layoutEngine_ = engine; }

void UiService::ProcessPointers() { router_->Process(); }

bool UiService::IsPointerOverGraphic(int pointerId) const { return router_->IsOverGraphic(pointerId); }

void UiService::EndFrame() {
  lastLabels_.swap(currentLabels_);
  currentLabels_.clear();
}

UiService& CurrentUi() { return Runtime::Get().Service<UiService>(); }

UiService* FindUi() {
  Runtime* runtime = Runtime::Current();
  return runtime != nullptr ? runtime->FindService<UiService>() : nullptr;
}

}  // namespace engine::ui
