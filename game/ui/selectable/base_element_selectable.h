#pragma once
// BaseElementSelectable<TData, TElement>: a list of selectable cards. One view per record of the
// data holder is made from `elementPrefab` under `rootContent`; the selected record's view shows
// its outline. Selection follows the centred panel of the scroll-snap carousel (`useScrollSnap`)
// or, without it, clicks on the views; the concrete list reacts in OnElementSelected. The
// carousel's snaps play `gmChangedClip` on the audio manager's ui channel.
//
// The list never wraps an index: any looping of the carousel belongs to the carousel.
#include <string>
#include <vector>

#include "audio/audio_clip_element.h"
#include "audio/audio_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_snap.h"
#include "ui/selectable/base_selectable_element_ui.h"
#include "ui/selectable/selectable_data_manager.h"

namespace NewUIManager {

class UIManagerNew;

namespace selectable_detail {
inline constexpr const char* kIndexError = "index < 0 || index >= dataList.Count";
}  // namespace selectable_detail

template <class TData, class TElement>
class BaseElementSelectable : public engine::Behaviour {
 public:
  // --- authoring data
  engine::Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
  bool useScrollSnap = true;
  // An extra item made after the last card.
  engine::Ref<engine::GameObject> otherElement;
  engine::Ref<TElement> elementPrefab;
  engine::Ref<engine::Transform> rootContent;
  engine::Ref<engine::ui::ScrollSnap> scrollSnap;
  GlobalAudio::AudioClipElement gmChangedClip;
  // Raised after each selection with the record and its index.
  engine::Event<const TData&, int> OnSelectionChanged;

  // --- state
  bool IsInitialized = false;

  // Stores the holder and the screen manager, makes the views and selects the record at the
  // current index.
  virtual void Initialize(SelectableDataManager<TData>* getDataManager, UIManagerNew* getUIManager) {
    dataManager = getDataManager;
    uiManager = getUIManager;
    Populate();
    DeselectAll();
    SelectByIndex(lastIndex);
    engine::Log("<color=yellow>" + gameObject().name() + "</color> Base Selectable Inicializado", this);
    IsInitialized = true;
  }

  // Destroys every child of the content (authoring children and an earlier extra item too) and
  // makes one view per record, then the extra item.
  virtual void Populate() {
    engine::Transform* content = rootContent.get();
    if (content == nullptr) {
      engine::LogError("rootContent não referenciado em " + gameObject().name(), this);
      return;
    }
    for (int i = 0; i < content->childCount(); ++i) engine::Destroy(&content->GetChild(i)->gameObject());
    std::vector<TData>* records = Records();
    if (records != nullptr) {
      for (size_t i = 0; i < records->size(); ++i) {
        TElement* view = MakeView(*content, (*records)[i], static_cast<int>(i));
        if (view != nullptr) view->transform().SetSiblingIndex(static_cast<int>(i));
      }
    }
    if (const engine::GameObject* extra = otherElement.get()) engine::Instantiate(*extra, content);
  }

  // Clicks on the view select its record.
  virtual void SetupClickSelection(TElement* element, int index) {
    if (element == nullptr) return;
    if (auto* selectable = dynamic_cast<BaseSelectableElementUI*>(element)) {
      selectable->OnElementClicked.AddListener(*this, [this, index](BaseSelectableElementUI*) { OnElementClicked(index); });
      return;
    }
    engine::GameObject& go = element->gameObject();
    engine::ui::Button* button = go.GetComponent<engine::ui::Button>();
    if (button == nullptr) button = &go.AddComponent<engine::ui::Button>();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(*this, [this, index] { OnElementClicked(index); });
  }

  virtual void OnElementClicked(int index) { SelectByIndex(index); }

  virtual void DeselectAll() {
    std::vector<TData>* records = Records();
    if (records == nullptr) return;
    for (TData& record : *records) {
      if (TElement* view = record.GetElement()) view->HideOutline();
    }
  }

  virtual void SelectByIndex(int index) {
    std::vector<TData>* records = Records();
    if (records == nullptr || index < 0 || index >= static_cast<int>(records->size())) {
      engine::LogError(selectable_detail::kIndexError);
      return;
    }
    if (!(*records)[static_cast<size_t>(index)].Selectable()) return;
    DeselectAll();
    TElement* view = (*records)[static_cast<size_t>(index)].GetElement();
    selectedElement = view;
    if (view != nullptr) view->ShowOutline();
    // lastIndex and the holder still answer the previous selection here.
    OnElementSelected((*records)[static_cast<size_t>(index)], index);
    // The concrete list may have changed the records: the selection goes on only for a record
    // that is still there.
    records = Records();
    if (records == nullptr || index >= static_cast<int>(records->size())) return;
    OnSelectionChanged.Invoke((*records)[static_cast<size_t>(index)], index);
    records = Records();
    if (records == nullptr || index >= static_cast<int>(records->size())) return;
    lastIndex = index;
    dataManager->SetCurrentData(&(*records)[static_cast<size_t>(index)]);
  }

  // Rebinds the existing views to the records of `newDataManager`, adding or removing views at
  // the end (the extra item stays last), then selects again.
  virtual void UpdateElementsWithNewData(SelectableDataManager<TData>* newDataManager) {
    dataManager = newDataManager;
    engine::Transform* content = rootContent.get();
    std::vector<TData>* records = Records();
    if (content == nullptr || records == nullptr) {
      engine::LogError("rootContent ou dataManager ausente em " + gameObject().name(), this);
      return;
    }
    const int n = static_cast<int>(records->size());
    // Views pending destroy still count, as children do until the end of the frame.
    std::vector<TElement*> views;
    for (int i = 0; i < content->childCount(); ++i) {
      if (auto* view = content->GetChild(i)->gameObject().template GetComponent<TElement>()) views.push_back(view);
    }
    const int e = static_cast<int>(views.size());
    for (int k = 0; k < e && k < n; ++k) {
      TData& record = (*records)[static_cast<size_t>(k)];
      record.SetupElement(views[static_cast<size_t>(k)]);
      views[static_cast<size_t>(k)]->gameObject().set_name(record.GetDisplayName());
      record.SetElement(views[static_cast<size_t>(k)]);
      record.SetId(k);
    }
    for (int k = e; k < n; ++k) {
      TElement* view = MakeView(*content, (*records)[static_cast<size_t>(k)], k);
      if (view == nullptr) continue;
      view->transform().SetSiblingIndex(otherElement ? content->childCount() - 2 : k);
    }
    for (int k = e - 1; k >= n; --k) engine::Destroy(&views[static_cast<size_t>(k)]->gameObject());
    if (lastIndex >= n) lastIndex = n > 0 ? n - 1 : 0;
    DeselectAll();
    SelectByIndex(lastIndex);
  }

  // The concrete list's answer to a new selection.
  virtual void OnElementSelected(TData& selectedData, int index) = 0;

  // The carousel's snap: the snap sound, whatever the panel.
  void ItemSnaped(int) {
    if (!gmChangedClip.clip) return;
    if (GlobalAudio::AudioManager* audio = GlobalAudio::AudioManager::instance.get()) {
      audio->UI().PlayAudioClipElement(&gmChangedClip, false);
    }
  }

  void RefreshElements() {
    if (IsInitialized && dataManager) {
      UpdateElementsWithNewData(dataManager.get());
    } else {
      engine::LogWarning(gameObject().name() + " não foi inicializado ou dataManager é null!");
    }
  }

  TElement* GetSelectedElement() const { return selectedElement.get(); }
  TData* GetSelectedData() const { return dataManager ? dataManager->GetSelectedData() : nullptr; }
  SelectableDataManager<TData>* GetDataManager() const { return dataManager.get(); }
  int GetSelectedIndex() const { return lastIndex; }

  void Start() override {
    if (engine::ui::ScrollSnap* snap = scrollSnap.get()) snapToken_ = snap->onPanelSelected.AddListener(this, &BaseElementSelectable::ItemSnaped);
  }

  void OnDestroy() override {
    if (engine::ui::ScrollSnap* snap = scrollSnap.get(); snap != nullptr && snapToken_) snap->onPanelSelected.RemoveListener(snapToken_);
  }

  // Follows the carousel's centred panel.
  void Update() override {
    engine::ui::ScrollSnap* snap = scrollSnap.get();
    std::vector<TData>* records = Records();
    if (!useScrollSnap || snap == nullptr || records == nullptr) return;
    const int centred = snap->centeredPanel();
    if (centred >= 0 && centred != lastIndex && centred < static_cast<int>(records->size())) SelectByIndex(centred);
  }

  static void Reflect(engine::TypeBuilder<BaseElementSelectable>& t) {
    t.template Base<engine::Behaviour>();
    t.Field("outlineColor", &BaseElementSelectable::outlineColor);
    t.Field("useScrollSnap", &BaseElementSelectable::useScrollSnap);
    t.Field("otherElement", &BaseElementSelectable::otherElement);
    t.Field("elementPrefab", &BaseElementSelectable::elementPrefab);
    t.Field("rootContent", &BaseElementSelectable::rootContent);
    t.Field("scrollSnap", &BaseElementSelectable::scrollSnap);
    t.Field("gmChangedClip", &BaseElementSelectable::gmChangedClip);
    t.Field("lastIndex", &BaseElementSelectable::lastIndex);
    t.Field("OnSelectionChanged", &BaseElementSelectable::OnSelectionChanged);
  }

 protected:
  std::vector<TData>* Records() const {
    SelectableDataManager<TData>* holder = dataManager.get();
    return holder != nullptr ? &holder->dataList : nullptr;
  }

  // A view for `record` at position `index`: bound, named, outline hidden, clicks wired when the
  // carousel does not select.
  TElement* MakeView(engine::Transform& content, TData& record, int index) {
    const TElement* prefab = elementPrefab.get();
    if (prefab == nullptr) {
      engine::LogError("elementPrefab não referenciado em " + gameObject().name(), this);
      return nullptr;
    }
    TElement& view = engine::Instantiate(*prefab, &content);
    record.SetupElement(&view);
    view.gameObject().set_name(record.GetDisplayName());
    view.SetOutlineColor(outlineColor);
    view.HideOutline();
    if (!useScrollSnap) SetupClickSelection(&view, index);
    record.SetElement(&view);
    record.SetId(index);
    return &view;
  }

  SelectableDataManagerRef<TData> dataManager;
  engine::Ref<UIManagerNew> uiManager;
  engine::Ref<TElement> selectedElement;
  int lastIndex = 0;

 private:
  engine::ListenerToken snapToken_;
};

}  // namespace NewUIManager
