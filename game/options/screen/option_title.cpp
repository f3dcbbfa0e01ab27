/*
 * Keeps a label in step with a setting's title; the listener holds a reference that it tests at
 * each delivery, so a null or vanished label is skipped.
 */
#include "options/screen/option_title.h"

#include "engine/core/ref.h"
#include "engine/ui/label.h"
#include "options/model/setting_option_base.h"

namespace NewUIManager::OptionsManager {

void FollowTitle(SettingOptionBase& setting, const engine::Object& owner, engine::ui::Label* label) {
  const engine::Ref<engine::ui::Label> target(label);
  // Subscribing delivers the current text at once.
  (void)setting.LabelKey().AddStringChangedListener(owner, [target](const std::string& text) {
    if (engine::ui::Label* l = target.get()) l->set_text(text);
  });
}

}  // namespace NewUIManager::OptionsManager
