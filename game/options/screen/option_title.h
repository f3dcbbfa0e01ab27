#pragma once
// The title every setting widget shows: its setting's localized title, followed into a label
// through every change of language.
namespace engine {
class Object;
}
namespace engine::ui {
class Label;
}

namespace NewUIManager::OptionsManager {

class SettingOptionBase;

// `label` takes the setting's title now and after every change; the listener goes with `owner`.
void FollowTitle(SettingOptionBase& setting, const engine::Object& owner, engine::ui::Label* label);

}  // namespace NewUIManager::OptionsManager
