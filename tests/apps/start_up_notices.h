#pragma once
// The notices the main menu shows at start-up: the safety notice over the notices' queue. A
// player closes them before anything under them can be clicked.
#include "engine/core/result.h"
#include "engine/ui/ui_driver.h"

namespace apps_test {

inline constexpr const char* kSafetyNotice = "SafetyDialog/Panel";
inline constexpr const char* kNoticeDialog = "NoticeDialog/Panel";

// Closes the safety notice for this run and every notice of the queue, by their buttons.
inline engine::Status CloseStartUpNotices(engine::ui::UiDriver& ui) {
  if (ui.IsVisible(kSafetyNotice)) {
    if (engine::Status closed = ui.Click(std::string(kSafetyNotice) + "/CloseButton"); !closed) return closed;
  }
  while (ui.IsVisible(kNoticeDialog)) {
    if (engine::Status closed = ui.Click(std::string(kNoticeDialog) + "/OkButton"); !closed) return closed;
  }
  return engine::Status::Ok();
}

}  // namespace apps_test
