/*
 * Lets the user pick one of several options from a list that exists only while it is open. Show
 * clones the template, makes one toggle per option and lays an invisible button over the rest of
 * the canvas. Picking an item or clicking that button ends in Hide, which destroys both objects.
 * Value changes go through Set, which clamps, refreshes the caption and then notifies if asked.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

namespace {

// The list and its blocker draw above every other canvas.
constexpr int kListSortingOrder = 30000;

// The names from `root` down to `object` ("Viewport/Content/Item/Label"); empty for root itself.
std::string RelativePath(const Transform& root, const Transform& object) {
  // Climbs from the object and puts each name in front of the path. If root is not an ancestor the
  // climb runs to the top, so callers check that first.
  std::string path;
  for (const Transform* t = &object; t != nullptr && t != &root; t = t->parent()) {
    path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
  }
  return path;
}

// The object in `copy` at the place `original` has inside `source`.
template <class T>
T* Counterpart(const Transform& source, const T* original, Transform& copy) {
  // An original that is unset or lies outside the source has no place in the copy.
  if (original == nullptr || !original->transform().IsChildOf(source)) return nullptr;
  const std::string path = RelativePath(source, original->transform());
  // An empty path means the original sits on the source itself, so its counterpart sits on the
  // copy's root. The root's name is not in the path, so renaming the copy does not disturb the
  // lookup.
  Transform* found = path.empty() ? &copy : copy.Find(path);
  return found != nullptr ? found->gameObject().template GetComponent<T>() : nullptr;
}

}  // namespace

void OptionData::Reflect(TypeBuilder<OptionData>& t) {
  t.Field("text", &OptionData::text);
  t.Field("image", &OptionData::image);
}

void Dropdown::Awake() {
  Selectable::Awake();
  // Brings the caption in line with the value and options the fields hold by now, since reading
  // those fields does not go through Set.
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list hangs beside the template and the blocker under the root canvas, so neither is sure
  // to vanish with this object unless it is closed here.
  Hide();
}

void Dropdown::set_value(int v) { Set(v, true); }

void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  if (options_.empty()) return;
  // Out-of-range values are pulled in rather than refused: with three options, 7 becomes 2 and -1
  // becomes 0. With no options the call is ignored.
  v = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (v == value_) return;
  value_ = v;
  RefreshShownValue();
  // Runs last, so listeners already see the new value and caption. Setting the current value again
  // returns earlier and raises no event.
  if (notify) onValueChanged.Invoke(value_);
}

// Resets the value without invoking onValueChanged, even if another option was selected.
void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // Only the index is clamped, value_ stays as it is. This matters for a value that came in
  // through reflection or was set before the options were.
  const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(std::clamp(value_, 0, static_cast<int>(options_.size()) - 1))];
  if (Label* caption = captionText_.get()) caption->set_text(shown != nullptr ? shown->text : std::string());
  if (Image* image = captionImage_.get()) image->set_sprite(shown != nullptr ? shown->image.get() : nullptr);
}

std::vector<Toggle*> Dropdown::listItems() const {
  std::vector<Toggle*> out;
  for (const auto& item : items_) {
    // Skips toggles that have been destroyed since the list was built.
    if (item) out.push_back(item.get());
  }
  return out;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  RectTransform* templ = template_.get();
  Canvas* parentCanvas = GetComponentInParent<Canvas>();
  if (templ == nullptr || parentCanvas == nullptr) {
    LogWarning(Format("Dropdown '{0}': {1}", name(), templ == nullptr ? "no template to show the options in" : "not under a canvas"), this);
    return;
  }
  Canvas* root = parentCanvas->rootCanvas();
  const Transform& source = templ->transform();
  // The clone gets the template's own parent, so the copied anchors and position mean the same
  // there.
  GameObject& list = Instantiate(templ->gameObject(), source.parent());
  list.set_name("Dropdown List");
  Canvas* listCanvas = list.GetComponent<Canvas>();
  // The list needs its own canvas to override the sorting; one already on the template is reused.
  if (listCanvas == nullptr) listCanvas = &list.AddComponent<Canvas>();
  listCanvas->set_overrideSorting(true);
  listCanvas->set_sortingOrder(kListSortingOrder);

  // The item to copy: the template's toggle, its label the counterpart of itemText.
  Toggle* itemToggle = list.GetComponentInChildren<Toggle>(true);
  if (itemToggle == nullptr) {
    LogWarning(Format("Dropdown '{0}': the template has no Toggle to make the items from", name()), this);
    // list_ is not set yet, so Hide could not reach this clone; it has to be destroyed here.
    Destroy(list);
    return;
  }
  Label* itemLabel = Counterpart(source, itemText_.get(), list.transform());
  Image* itemImage = Counterpart(source, itemImage_.get(), list.transform());
  // The paths are taken relative to the item toggle, because that is the object copied per option.
  // A label on the toggle itself gives an empty path, and the loop then searches the item for a
  // Label.
  const std::string labelPath = itemLabel != nullptr ? RelativePath(itemToggle->transform(), itemLabel->transform()) : "";
  const std::string imagePath = itemImage != nullptr ? RelativePath(itemToggle->transform(), itemImage->transform()) : "";
  GameObject& itemObject = itemToggle->gameObject();
  RectTransform& itemRect = RequireRectTransform(itemObject);
  const float itemHeight = itemRect.sizeDelta().y;
  const Vector2 firstPosition = itemRect.anchoredPosition();
  Transform* itemParent = itemObject.transform().parent();

  list.SetActive(true);
  items_.clear();
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject& item = Instantiate(itemObject, itemParent);
    item.set_name(Format("Item {0}: {1}", i, options_[i].text));
    item.SetActive(true);
    RectTransform& r = RequireRectTransform(item);
    // Items stack downward from the template item. With a first y of -10 and a height of 20, item
    // 2 lands at -50.
    r.set_anchoredPosition({firstPosition.x, firstPosition.y - itemHeight * static_cast<float>(i)});
    Transform* labelAt = labelPath.empty() ? nullptr : item.transform().Find(labelPath);
    Label* label = labelAt != nullptr ? labelAt->gameObject().GetComponent<Label>() : item.GetComponentInChildren<Label>(true);
    if (label != nullptr) label->set_text(options_[i].text);
    if (Transform* imageAt = imagePath.empty() ? nullptr : item.transform().Find(imagePath)) {
      if (auto* image = imageAt->gameObject().GetComponent<Image>()) image->set_sprite(options_[i].image.get());
    }
    auto* toggle = item.GetComponent<Toggle>();
    // Marks the current option before the listener is added and without notifying, so building the
    // list does not count as a pick.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
    const int index = static_cast<int>(i);
    // The new toggle state is ignored on purpose: clicking the selected item switches it off, but
    // still counts as picking it and closes the list.
    toggle->onValueChanged.AddListener(*this, [this, index](bool) { OnItemPicked(index); });
    items_.emplace_back(toggle);
  }
  // Hidden only after the loop, as it is the source of the copies.
  itemObject.SetActive(false);
  if (itemParent != nullptr) {
    if (auto* content = itemParent->gameObject().GetComponent<RectTransform>()) {
      // Sizes the content to hold all items: five options of height 20 give 100.
      content->SetSizeWithCurrentAnchors(1, itemHeight * static_cast<float>(options_.size()));
    }
  }

  // Behind the list, over everything else: a click outside closes it.
  GameObject& blocker = CreateGameObject("Blocker");
  blocker.transform().SetParent(&root->transform(), false);
  RequireRectTransform(blocker).Stretch();
  Canvas& blockerCanvas = blocker.AddComponent<Canvas>();
  blockerCanvas.set_overrideSorting(true);
  // One below the list, so the list's items get clicks before the blocker does.
  blockerCanvas.set_sortingOrder(kListSortingOrder - 1);
  // The image is fully transparent; it gives the button an area to be hit without covering the
  // view.
  blocker.AddComponent<Image>().set_color(Color::clear());
  blocker.AddComponent<Button>().onClick.AddListener(*this, [this] { Hide(); });

  list_ = &list;
  blocker_ = &blocker;
}

// Can be called with nothing open: both references then give null and nothing is destroyed.
void Dropdown::Hide() {
  if (GameObject* list = list_.get()) Destroy(list);
  if (GameObject* blocker = blocker_.get()) Destroy(blocker);
  list_ = nullptr;
  blocker_ = nullptr;
  items_.clear();
}

void Dropdown::OnItemPicked(int index) {
  // Listeners run while the list is still open. Picking the current option raises no event, yet
  // the list closes.
  set_value(index);
  Hide();
}

void Dropdown::Reflect(TypeBuilder<Dropdown>& t) {
  t.Base<Selectable>();
  t.Field("template", &Dropdown::template_);
  t.Field("captionText", &Dropdown::captionText_);
  t.Field("captionImage", &Dropdown::captionImage_);
  t.Field("itemText", &Dropdown::itemText_);
  t.Field("itemImage", &Dropdown::itemImage_);
  t.Field("options", &Dropdown::options_);
  t.Field("value", &Dropdown::value_);
  t.Field("onValueChanged", &Dropdown::onValueChanged);
  t.Operation("Show", &Dropdown::Show);
  t.Operation("Hide", &Dropdown::Hide);
}

}  // namespace engine::ui
