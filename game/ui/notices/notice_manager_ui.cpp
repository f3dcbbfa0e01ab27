/*
 * Runs a queue of notices through one dialog. The start-up pass and the forced pass both fill
 * pendingNotices with copies from noticesList and meet in ShowFromFirst; the buttons then move
 * currentIndex along until it passes the end and the dialog hides. Stored choices are read only
 * while the start-up queue is built, so changing one does not alter a queue already running.
 */
#include "ui/notices/notice_manager_ui.h"

#include "core/save/save_manager.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "ui/core/layout_refresh.h"
#include "ui/widgets/button_binding.h"

namespace NewUIManager {

using GameManager::SaveManager::SaveManager;

namespace {
// The id "news" gives "Notice_DontShow_news"; two notices with the same id would share one stored
// choice.
std::string KeyOf(const std::string& noticeId) { return std::string(NoticeManagerUI::SAVE_KEY_PREFIX) + noticeId; }
}  // namespace

bool NoticeManagerUI::NoticeData::DontShowAgain() const { return SaveManager::Load(KeyOf(noticeId), false); }

void NoticeManagerUI::NoticeData::SetDontShowAgain(bool value) const { SaveManager::Save(KeyOf(noticeId), value); }

void NoticeManagerUI::Awake() {
  BindButton(okButton, *this, &NoticeManagerUI::OnOkClicked);
  BindButton(dontShowButton, *this, &NoticeManagerUI::OnDontShowAgainClicked);
  if (engine::Transform* holder = contentHolder.get()) {
    // Counting upwards relies on destroyed children staying in place until the end of the frame.
    // If they left at once, the indices would shift and every second child would be skipped.
    for (int i = 0; i < holder->childCount(); ++i) engine::Destroy(&holder->GetChild(i)->gameObject());
  }
}

void NoticeManagerUI::Start() { TryShowPendingNotices(); }

void NoticeManagerUI::TryShowPendingNotices() {
  pendingNotices.clear();
  for (const NoticeData& notice : noticesList) {
    if (!notice.DontShowAgain()) pendingNotices.push_back(notice);
  }
  if (pendingNotices.empty()) {
    // The root may have been authored active, so an empty queue has to hide it explicitly.
    Hide();
    return;
  }
  ShowFromFirst();
}

void NoticeManagerUI::ShowAllNoticesForced() {
  pendingNotices = noticesList;
  if (!pendingNotices.empty()) ShowFromFirst();
}

// Callers must make sure the queue is not empty: ShowCurrentNotice would hide the dialog and Show
// would open it again with no notice. The content is set up before the root is activated.
void NoticeManagerUI::ShowFromFirst() {
  currentIndex = 0;
  ShowCurrentNotice();
  Show();
}

void NoticeManagerUI::ResetAllNotices() {
  // Stores false under each key; the running queue and the dialog stay as they are.
  for (const NoticeData& notice : noticesList) notice.SetDontShowAgain(false);
}

void NoticeManagerUI::Show() {
  if (engine::GameObject* r = root.get()) r->SetActive(true);
}

void NoticeManagerUI::Hide() {
  if (engine::GameObject* r = root.get()) r->SetActive(false);
}

bool NoticeManagerUI::IsVisible() const {
  const engine::GameObject* r = root.get();
  return r != nullptr && r->activeSelf();
}

void NoticeManagerUI::NextNotice() {
  // With two notices pending, the second click moves the index from 1 to 2, which equals the size,
  // so the dialog hides. The index stays past the end until the next ShowFromFirst.
  ++currentIndex;
  if (currentIndex < static_cast<int>(pendingNotices.size())) {
    ShowCurrentNotice();
  } else {
    Hide();
  }
}

void NoticeManagerUI::OnOkClicked() { NextNotice(); }

void NoticeManagerUI::OnDontShowAgainClicked() {
  // A click that reaches a dialog with nothing on display changes nothing.
  if (currentIndex < 0 || currentIndex >= static_cast<int>(pendingNotices.size())) return;
  // The entry is a copy, but the choice is stored by id, so it holds for the original too. It must
  // come before NextNotice, which moves the index.
  pendingNotices[static_cast<size_t>(currentIndex)].SetDontShowAgain(true);
  NextNotice();
}

void NoticeManagerUI::ShowCurrentNotice() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(pendingNotices.size())) {
    Hide();
    return;
  }
  const NoticeData& notice = pendingNotices[static_cast<size_t>(currentIndex)];
  if (engine::GameObject* shown = currentContent.get()) engine::Destroy(shown);
  // Emptied here because a notice without a template assigns nothing below, and the reference
  // would still point at the destroyed content.
  currentContent.Reset();
  if (const engine::GameObject* content = notice.ContentPrefab()) {
    currentContent = &engine::Instantiate(*content, contentHolder.get());
  }
  if (ButtonSettingsUI* ok = okButton.get()) {
    // The current style is copied, changed in one field and set again, so the button's other
    // settings are kept.
    ButtonData style = ok->CurrentStyleData();
    style.bgColor = notice.noticeColor;
    ok->SetData(style);
  }
  if (engine::ui::Image* head = headImage.get()) head->set_color(notice.noticeColor);
  UpdateLayoutIfPresent();
}

void NoticeManagerUI::NoticeData::Reflect(engine::TypeBuilder<NoticeData>& t) {
  t.Field("noticeId", &NoticeData::noticeId);
  t.Field("noticeColor", &NoticeData::noticeColor);
  t.Field("contentPrefab", &NoticeData::contentPrefab);
}

void NoticeManagerUI::Reflect(engine::TypeBuilder<NoticeManagerUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("noticesList", &NoticeManagerUI::noticesList);
  t.Field("root", &NoticeManagerUI::root);
  t.Field("contentHolder", &NoticeManagerUI::contentHolder);
  t.Field("darkBgImage", &NoticeManagerUI::darkBgImage);
  t.Field("headImage", &NoticeManagerUI::headImage);
  t.Field("okButton", &NoticeManagerUI::okButton);
  t.Field("dontShowButton", &NoticeManagerUI::dontShowButton);
  t.Operation("ShowAllNoticesForced", &NoticeManagerUI::ShowAllNoticesForced);
  t.Operation("ResetAllNotices", &NoticeManagerUI::ResetAllNotices);
  t.Operation("Show", &NoticeManagerUI::Show);
  t.Operation("Hide", &NoticeManagerUI::Hide);
}

}  // namespace NewUIManager
