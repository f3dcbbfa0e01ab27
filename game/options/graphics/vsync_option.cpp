/*
 * Sets the display's vertical-sync count from the chosen preset. Start builds the tables,
 * registers ApplyVSyncCount through Init and then loads the stored value. The count comes from the
 * authored record, not from the enumerator's own number.
 */
#include "options/graphics/vsync_option.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/display/display.h"

namespace NewUIManager::OptionsManager {

void VSyncOption::OptionLabel::Reflect(engine::TypeBuilder<OptionLabel>& t) {
  t.Field("labelText", &OptionLabel::labelText);
  t.Field("preset", &OptionLabel::preset);
  t.Field("vsyncCount", &OptionLabel::vsyncCount);
}

void VSyncOption::Reflect(engine::TypeBuilder<VSyncOption>& t) {
  t.Base<SettingOption<VSyncOptionPreset>>();
  t.Field("optionLabels", &VSyncOption::optionLabels);
}

void VSyncOption::BuildDictionaries() {
  BuildTables(optionLabels, "[VSyncOption] Preset '{0}' não está mapeado em optionLabels", &_vsyncCounts,
              &OptionLabel::vsyncCount);
}

void VSyncOption::Start() {
  // Must come first: ApplyVSyncCount finds nothing in an empty table and would only warn.
  BuildDictionaries();
  Init([this](VSyncOptionPreset preset) { ApplyVSyncCount(preset); });
  Load();
}

void VSyncOption::ApplyVSyncCount(VSyncOptionPreset preset) {
  const auto found = _vsyncCounts.find(preset);
  if (found == _vsyncCounts.end()) {
    engine::LogWarning(engine::Format("[VSyncOption] Preset '{0}' não encontrado na lista.", preset), this);
    return;
  }
  // vSyncCount belongs to the shared display service, so the write affects the whole display, not
  // just this screen.
  engine::DisplayService::Current().vSyncCount = found->second;
  engine::Log(engine::Format("[VSyncOption] vSyncCount aplicado: {0}", found->second), this);
}

}  // namespace NewUIManager::OptionsManager
