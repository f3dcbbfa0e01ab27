/*
 * Applies a colour-vision preset by writing a 3 by 3 table of percentages into the volume's
 * channel mixer. Start builds the label tables, checks that the profile has a mixer and registers
 * the callback; each change then picks a matrix, copies it cell by cell and switches the mixer on
 * or off.
 */
#include "options/graphics/colorblind_preset_option.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "options/graphics/graphics_targets.h"

namespace NewUIManager::OptionsManager {

namespace {
// Each output channel (rows: red, green, blue) as percentages of the red, green and blue inputs.
using Matrix = float[3][3];
constexpr Matrix kIdentity = {{100, 0, 0}, {0, 100, 0}, {0, 0, 100}};
// Every row in these tables adds up to 100, so greys keep their brightness. Pure red (1, 0, 0)
// becomes (0.567, 0.558, 0) here, read down the first column.
constexpr Matrix kProtanopia = {{56.7f, 43.3f, 0}, {55.8f, 44.2f, 0}, {0, 24.2f, 75.8f}};
constexpr Matrix kDeuteranopia = {{62.5f, 37.5f, 0}, {70, 30, 0}, {0, 3, 97}};
constexpr Matrix kTritanopia = {{95, 5, 0}, {0, 43.3f, 56.7f}, {0, 47.5f, 52.5f}};

const Matrix& MatrixOf(ColorblindPreset preset) {
  switch (preset) {
    case ColorblindPreset::Protanopia: return kProtanopia;
    case ColorblindPreset::Deuteranopia: return kDeuteranopia;
    case ColorblindPreset::Tritanopia: return kTritanopia;
    // Normal and any value without a matrix of its own leave the colours unchanged.
    default: return kIdentity;
  }
}
}  // namespace

void ColorblindPresetOption::OptionLabel::Reflect(engine::TypeBuilder<OptionLabel>& t) {
  t.Field("labelText", &OptionLabel::labelText);
  t.Field("preset", &OptionLabel::preset);
}

void ColorblindPresetOption::Reflect(engine::TypeBuilder<ColorblindPresetOption>& t) {
  t.Base<SettingOption<ColorblindPreset>>();
  t.Field("optionLabels", &ColorblindPresetOption::optionLabels);
}

void ColorblindPresetOption::BuildDictionaries() {
  BuildTables(optionLabels, "[ColorblindFilter] Preset '{0}' não está mapeado nos labels.");
}

// Looks the effect up on each call and gives null until Start has stored a profile.
engine::ChannelMixer* ColorblindPresetOption::channelMixer() const {
  return mixerProfile_ ? mixerProfile_->TryGet<engine::ChannelMixer>() : nullptr;
}

void ColorblindPresetOption::Start() {
  postProcessVolume = GameManagerVolume();
  // Done before the mixer check, so the label tables exist even when the filter can't be applied.
  BuildDictionaries();
  engine::VolumeProfile* profile = ProfileOf(postProcessVolume.get());
  if (profile == nullptr || profile->TryGet<engine::ChannelMixer>() == nullptr) {
    engine::LogError("[ColorblindFilter] Channel Mixer não encontrado no Volume Profile!", this);
    // Init is skipped, so no callback is registered without a mixer.
    return;
  }
  mixerProfile_ = profile;
  Init([this](ColorblindPreset preset) { ApplyColorblindFilter(preset); });
}

void ColorblindPresetOption::ApplyColorblindFilter(ColorblindPreset preset) {
  engine::ChannelMixer* mixer = channelMixer();
  if (mixer == nullptr) return;
  const Matrix& m = MatrixOf(preset);
  // Laid out like Matrix, output channel by row and input channel by column, so that the same r
  // and c address both. Swapping two entries would mix the wrong channels.
  engine::FloatParameter* rows[3][3] = {{&mixer->redOutRedIn, &mixer->redOutGreenIn, &mixer->redOutBlueIn},
                                        {&mixer->greenOutRedIn, &mixer->greenOutGreenIn, &mixer->greenOutBlueIn},
                                        {&mixer->blueOutRedIn, &mixer->blueOutGreenIn, &mixer->blueOutBlueIn}};
  for (int r = 0; r < 3; ++r) {
    // Writes the values only and leaves the parameters' other state alone.
    for (int c = 0; c < 3; ++c) rows[r][c]->value = m[r][c];
  }
  // Normal turns the mixer off after the identity matrix has been written, so no earlier preset's
  // values stay behind in it.
  mixer->active = preset != ColorblindPreset::Normal;
  engine::Log(engine::Format("[ColorblindFilter] Filtro aplicado: {0}", preset), this);
}

}  // namespace NewUIManager::OptionsManager
