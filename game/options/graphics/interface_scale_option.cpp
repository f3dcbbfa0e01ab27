/*
 * Turns the chosen interface-scale preset into a canvas reference resolution and makes the
 * interface lay itself out again at once. Start builds the label and scale tables from the
 * authored records, then hands Init a callback to ApplyScale. ApplyScale looks the preset up,
 * checks the number, writes the resolution to the scaler and then refreshes canvas and layout in
 * that order.
 */
#include "options/graphics/interface_scale_option.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/ui/layout_engine.h"
#include "engine/ui/ui_service.h"

namespace NewUIManager::OptionsManager {

void InterfaceScaleOption::OptionLabel::Reflect(engine::TypeBuilder<OptionLabel>& t) {
  t.Field("labelText", &OptionLabel::labelText);
  t.Field("preset", &OptionLabel::preset);
  t.Field("scale", &OptionLabel::scale);
}

void InterfaceScaleOption::Reflect(engine::TypeBuilder<InterfaceScaleOption>& t) {
  // The registered base is SettingOption, not EnumSettingOption: the label table and its built
  // flag are derived from optionLabels at run time, as is _scales.
  t.Base<SettingOption<InterfaceScalePreset>>();
  t.Field("_canvasScaler", &InterfaceScaleOption::_canvasScaler);
  t.Field("_baseRes", &InterfaceScaleOption::_baseRes);
  t.Field("optionLabels", &InterfaceScaleOption::optionLabels);
}

void InterfaceScaleOption::BuildDictionaries() {
  BuildTables(optionLabels, "[InterfaceScaleOption] Preset '{0}' não mapeado em optionLabels", &_scales,
              &OptionLabel::scale);
}

void InterfaceScaleOption::Start() {
  // Only reported: setup goes on, so labels still work, while ApplyScale returns early for want of
  // a scaler.
  if (!_canvasScaler) engine::LogError("[InterfaceScaleOption] CanvasScaler não encontrado na cena!", this);
  BuildDictionaries();
  Init([this](InterfaceScalePreset preset) { ApplyScale(preset); });
}

void InterfaceScaleOption::ApplyScale(InterfaceScalePreset preset) {
  engine::ui::CanvasScaler* scaler = _canvasScaler.get();
  if (scaler == nullptr) return;
  const auto found = _scales.find(preset);
  // No message here, since BuildDictionaries has already warned about members without a record.
  if (found == _scales.end()) return;
  const float scale = found->second;
  // Written as !(scale > 0) so that NaN, which fails every comparison, is rejected too. Infinity
  // passes that test but would make the reference resolution 0 x 0, hence isfinite.
  if (!(scale > 0.0f) || !std::isfinite(scale)) {
    engine::LogWarning(engine::Format("[InterfaceScaleOption] Escala {0} inválida para '{1}'; a interface fica como está.",
                                      scale, preset),
                       this);
    return;
  }
  // With a base of 1920 x 1080, a scale of 0.8 gives 2400 x 1350: more units across the same
  // screen, so each element is drawn smaller.
  const engine::Vector2 reference = _baseRes * (1.0f / scale);
  scaler->set_referenceResolution(reference);
  // The canvas takes the new scale at once, as a canvas switched off and on again does.
  if (auto* canvas = scaler->gameObject().GetComponent<engine::ui::Canvas>()) {
    canvas->set_enabled(false);
    canvas->set_enabled(true);
  }
  // Runs after the new resolution is set, so the layout is computed from it; a failure of the
  // layout engine below is only logged and the resolution stays.
  engine::ui::CurrentUi().ForceLayout();
  if (engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance()) {
    if (engine::Status updated = layout->ForceUpdateLayout(); !updated) {
      engine::LogWarning("[InterfaceScaleOption] " + updated.message(), this);
    }
  }
  engine::Log(engine::Format("[InterfaceScaleOption] ReferenceResolution ajustado para ({0:0.00}, {1:0.00})", reference.x,
                             reference.y),
              this);
}

}  // namespace NewUIManager::OptionsManager
