#pragma once
// Dropdown: a choice among options, shown in its caption label. A click opens the list: a copy of
// the (inactive) template, placed where the template is and drawn above everything on its own
// canvas, with one item per option made from the template's item (a Toggle whose label is
// `itemText`); a full-screen blocker behind it closes the list when the click lands outside.
// Picking an item sets the value and closes the list.
//
// Setting the value clamps it to the options and raises onValueChanged when it changes.
// ClearOptions empties the options and sets the value to 0 without notifying.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle;

struct OptionData {
  std::string text;
  Ref<Sprite> image;

  static void Reflect(TypeBuilder<OptionData>& t);
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  Event<int> onValueChanged;

  void Awake() override;
  void OnDisable() override;

  int value() const { return value_; }
  void set_value(int v);
  void SetValueWithoutNotify(int v);
  const std::vector<OptionData>& options() const { return options_; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  // The caption shows the option of the value ("" without options).
  void RefreshShownValue();

  Label* captionText() const { return captionText_.get(); }
  void set_captionText(Label* l) { captionText_ = l; }
  Image* captionImage() const { return captionImage_.get(); }
  RectTransform* templateRect() const { return template_.get(); }
  void set_template(RectTransform* t) { template_ = t; }
  // The label (and image) inside the template's item that show an option's text (and image).
  void set_itemText(Label* l) { itemText_ = l; }
  void set_itemImage(Image* i) { itemImage_ = i; }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The items of the open list, one per option in order (empty while closed).
  std::vector<Toggle*> listItems() const;

  void OnPointerClick(PointerEventData& data) override;

  static void Reflect(TypeBuilder<Dropdown>& t);

 private:
  void Set(int v, bool notify);
  void OnItemPicked(int index);

  Ref<RectTransform> template_;
  Ref<Label> captionText_;
  Ref<Image> captionImage_;
  Ref<Label> itemText_;
  Ref<Image> itemImage_;
  std::vector<OptionData> options_;
  int value_ = 0;

  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
  std::vector<Ref<Toggle>> items_;
};

}  // namespace engine::ui
