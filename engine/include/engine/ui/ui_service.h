#pragma once
// The runtime's UI: the canvases and event systems that are enabled, the layout pass, the draw
// order a renderer follows, pointer routing and the debug GUI's labels.
//
// The frame: right after the input devices are sampled, the current event system's pointers are
// routed (FramePhase::InputSample); at the end of the frame, after deferred destroys and scene
// activation, the layout pass runs when anything changed (FramePhase::UILayout). A ray cast or a
// forced layout runs the pass at once when something changed since the last one. A frame in which
// nothing changed costs a few comparisons.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/result.h"
#include "engine/core/runtime.h"
#include "engine/math/vector2.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

class Canvas;
class EventSystem;
class Graphic;
class LayoutEngine;
class LayoutTree;
class PointerRouter;

// One canvas's graphics in draw order (back to front); groups draw in the order listed.
struct DrawGroup {
  Canvas* canvas = nullptr;  // a root canvas, or a nested one that overrides the sorting
  int sortingOrder = 0;
  std::vector<Graphic*> graphics;
};

class UiService final : public RuntimeService {
 public:
  explicit UiService(Runtime& runtime);
  ~UiService() override;
  UiService(const UiService&) = delete;
  UiService& operator=(const UiService&) = delete;

  // The screen in pixels: 1920 x 1080 headless until a display sets it (sizes below 1 are refused).
  Vector2 screenSize() const;
  void SetScreenSize(Vector2 pixels);
  // Where a display module reports the screen's size from; empty: the size set above.
  void SetScreenSizeSource(std::function<Vector2()> source) { screenSource_ = std::move(source); }

  // --- layout
  void SetLayoutDirty() { dirty_ = true; }
  // Runs the pass when anything changed since the last one.
  void EnsureLayout();
  // Runs the pass now, changed or not (a forced rebuild).
  void ForceLayout() { Pass(); }
  // The layout engine facade's failure seam: the next `count` forced updates through it fail.
  void FailNextFacadeUpdates(int count, std::string message);
  // A failure the seam holds for the facade's next update (and uses it up), or Ok.
  Status TakeFacadeFailure();
  // Grows with every pass that ran.
  std::uint64_t layoutPasses() const { return passes_; }

  // --- drawing and hit testing (laid out first when anything changed)
  const std::vector<DrawGroup>& drawGroups();
  // Every raycast-target graphic under the point, top first.
  std::vector<RaycastHit> Raycast(Vector2 screenPoint);

  // --- debug GUI
  void AddDebugLabel(DebugLabel label) { currentLabels_.push_back(std::move(label)); }
  // The labels of the last completed frame.
  const std::vector<DebugLabel>& debugLabels() const { return lastLabels_; }

  // --- registration (the components keep these up to date)
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void Register(EventSystem& system);
  void Unregister(EventSystem& system);
  EventSystem* currentEventSystem() const;
  LayoutEngine* layoutEngine() const;
  void SetLayoutEngine(LayoutEngine* engine);

  // Routes the pointers of the current event system (the InputSample step calls it).
  void ProcessPointers();
  // Whether a pointer (-1 the mouse) is over a graphic as of the last routing.
  bool IsPointerOverGraphic(int pointerId) const;

  // Rects stamped from here on belong to the trees of the last rebuild.
  std::uint64_t firstLiveStamp() const { return firstLiveStamp_; }

 private:
  void Pass();
  void RebuildChangedTrees();
  void EndFrame();
  bool NeedsPass() const;

  Runtime& runtime_;
  Vector2 screen_{1920.0f, 1080.0f};
  std::function<Vector2()> screenSource_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<EventSystem>> eventSystems_;
  Ref<LayoutEngine> layoutEngine_;
  std::vector<std::unique_ptr<LayoutTree>> trees_;
  std::vector<std::unique_ptr<LayoutTree>> keptTrees_;  // the last trees, while choosing which to keep
  std::vector<DrawGroup> groups_;
  bool dirty_ = true;
  std::uint64_t seenStructure_ = ~0ull;
  Vector2 seenScreen_;
  std::uint64_t passes_ = 0;
  int failuresLeft_ = 0;
  std::string failureMessage_;
  std::vector<DebugLabel> currentLabels_;
  std::vector<DebugLabel> lastLabels_;
  std::unique_ptr<PointerRouter> router_;
  std::uint64_t firstLiveStamp_ = 0;
  int inputCallback_ = 0;
  int layoutCallback_ = 0;
};

// The UI of the current runtime (created on first use).
UiService& CurrentUi();
// The UI of the current runtime when it has one (no service is made).
UiService* FindUi();

}  // namespace engine::ui
