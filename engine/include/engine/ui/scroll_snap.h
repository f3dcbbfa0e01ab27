#pragma once
// ScrollSnap: a carousel of panels that always comes to rest with one panel centred in the
// viewport. The panels are the active children of `content` (those pending destroy are skipped),
// placed by whatever lays the content out (a layout group). Dragging moves the content freely;
// releasing it goes to the next or previous panel when the drag covered the swipe threshold in that
// direction, else to the panel nearest the centre. Going to a panel glides there on unscaled time,
// so the carousel works while the game is paused.
//
// centeredPanel() is the panel nearest the viewport's centre right now (while dragging too);
// onPanelSelected is raised with the panel the carousel heads for, each time that changes.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_part.h"

namespace engine::ui {

class ScrollSnap : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  std::uint32_t uiRoles() const override { return Role::ScrollSnap; }
  Event<int> onPanelSelected;

  void Update() override;

  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* r);
  RectTransform& viewRect() const;
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool on);
  // Panels per second the glide closes (an exponential approach; larger is faster).
  float snapSpeed() const { return snapSpeed_; }
  void set_snapSpeed(float s) { snapSpeed_ = s; }
  // Screen pixels of drag that turn a release into a step to the next panel.
  float swipeThreshold() const { return swipeThreshold_; }
  void set_swipeThreshold(float px) { swipeThreshold_ = px; }
  // The panel it rests on when its panels are first laid out.
  int startingPanel() const { return startingPanel_; }
  void set_startingPanel(int index) { startingPanel_ = index; }

  int panelCount() const { return static_cast<int>(panelCenters_.size()); }
  // -1 without panels.
  int centeredPanel() const;
  int selectedPanel() const { return selected_; }
  bool isMoving() const { return moving_ || dragging_; }

  // Glides to the panel (an index outside 0..count-1 is ignored).
  void GoToPanel(int index);
  void GoToNextPanel();
  void GoToPreviousPanel();
  // Puts the panel in the centre at once.
  void JumpToPanel(int index);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  static void Reflect(TypeBuilder<ScrollSnap>& t);

 private:
  friend class LayoutTree;
  // From the layout pass: the panels' centres along the axis, relative to the content's pivot,
  // and the viewport's centre relative to the content's pivot, in canvas units.
  void ReceiveLayout(std::vector<float> centers, float viewCenter);
  // True when the content moved (a jump waiting for the layout).
  bool ResolveJump();
  void Select(int index, bool notify);
  float TargetPosition(int index) const;
  void SetAxisPosition(float v);
  float AxisPosition() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  float snapSpeed_ = 10.0f;
  float swipeThreshold_ = 50.0f;
  int startingPanel_ = 0;

  std::vector<float> panelCenters_;
  float viewCenter_ = 0.0f;
  float layoutPosition_ = 0.0f;  // the content's position along the axis at the last layout
  int selected_ = -1;
  int jumpTo_ = -1;
  bool moving_ = false;
  bool dragging_ = false;
  int dragStartPanel_ = 0;
  float dragDistance_ = 0.0f;  // screen pixels along the axis since the drag began
};

}  // namespace engine::ui
