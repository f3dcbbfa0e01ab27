#pragma once
// NoticeManagerUI: the start-up notices, shown one after another in one dialog. Each notice has
// an id, a colour (the dialog's head and OK button) and a content template shown in the dialog.
// At start-up only the notices the player has not asked to hide are shown; the notices button of
// the start screen shows them all. "Don't show again" is remembered per notice under
// "Notice_DontShow_" + its id. The dialog switches its own root; it is not a screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

namespace NewUIManager {

class ButtonSettingsUI;

class NoticeManagerUI : public engine::Behaviour {
 public:
  static constexpr std::string_view SAVE_KEY_PREFIX = "Notice_DontShow_";

  struct NoticeData {
    // Unique and not empty: it forms the stored key.
    std::string noticeId;
    engine::Color noticeColor = engine::Color::white();
    // Instantiated under the dialog's content holder while the notice shows.
    engine::Ref<engine::GameObject> contentPrefab;

    // The stored don't-show-again choice (false when none is stored).
    bool DontShowAgain() const;
    void SetDontShowAgain(bool value) const;
    engine::GameObject* ContentPrefab() const { return contentPrefab.get(); }
    // An authoring hint: an empty id.
    bool shoNoticeIdWarning() const { return noticeId.empty(); }

    static void Reflect(engine::TypeBuilder<NoticeData>& t);
  };

  // --- authoring data
  std::vector<NoticeData> noticesList;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Transform> contentHolder;
  engine::Ref<engine::ui::Image> darkBgImage;
  // Tinted with the colour of the notice on display.
  engine::Ref<engine::ui::Image> headImage;
  engine::Ref<ButtonSettingsUI> okButton;
  engine::Ref<ButtonSettingsUI> dontShowButton;

  // --- state
  std::vector<NoticeData> pendingNotices;
  int currentIndex = 0;
  engine::Ref<engine::GameObject> currentContent;

  // Binds the buttons and clears the content holder.
  void Awake() override;
  // The start-up pass.
  void Start() override;

  // The notices not hidden for good, in list order; the dialog hides when there are none.
  void TryShowPendingNotices();
  // Every notice, stored choices ignored; nothing happens without notices.
  void ShowAllNoticesForced();
  // Forgets every don't-show-again choice.
  void ResetAllNotices();
  void Show();
  void Hide();
  void NextNotice();
  void OnOkClicked();
  void OnDontShowAgainClicked();
  // The notice at currentIndex (the dialog hides past the last one).
  void ShowCurrentNotice();

  bool IsVisible() const;

  static void Reflect(engine::TypeBuilder<NoticeManagerUI>& t);

 private:
  void ShowFromFirst();
};

}  // namespace NewUIManager
