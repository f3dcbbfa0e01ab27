/*
 * Switches between borderless full screen and a maximised window. Start builds the labels and
 * registers ApplyWindowMode, which sets the screen mode and, for full screen, also the native
 * resolution. Quitting sets the plain windowed mode.
 */
#include "options/graphics/window_mode_option.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/display/display.h"

namespace NewUIManager::OptionsManager {

void WindowModeOption::OptionLabel::Reflect(engine::TypeBuilder<OptionLabel>& t) {
  t.Field("labelText", &OptionLabel::labelText);
  t.Field("preset", &OptionLabel::preset);
}

void WindowModeOption::Reflect(engine::TypeBuilder<WindowModeOption>& t) {
  t.Base<SettingOption<WindowMode>>();
  t.Field("optionLabels", &WindowModeOption::optionLabels);
}

void WindowModeOption::BuildDictionaries() {
  // No value table is passed, since ApplyWindowMode maps the members in its switch.
  BuildTables(optionLabels, "[WindowModeOption] Preset '{0}' não está mapeado nos labels.");
}

void WindowModeOption::Start() {
  BuildDictionaries();
  Init([this](WindowMode mode) { ApplyWindowMode(mode); });
}

void WindowModeOption::ApplyNativeResolution() {
  const engine::Resolution native = engine::Screen::mainDisplayNative();
  if (native.width <= 0 || native.height <= 0) {
    engine::LogWarning(engine::Format("[WindowMode] Resolução {0}x{1} ignorada.", native.width, native.height), this);
    return;
  }
  // Changes size and mode but passes on the current refresh rate.
  engine::Screen::SetResolution(native.width, native.height, engine::FullScreenMode::FullScreenWindow,
                                engine::Screen::currentResolution().refreshRate);
}

void WindowModeOption::ApplyWindowMode(WindowMode mode) {
  switch (mode) {
    case WindowMode::Fullscreen:
      engine::Screen::SetFullScreenMode(engine::FullScreenMode::FullScreenWindow);
      // Follows the mode change so that the picture also takes the display's native size; if that
      // size is invalid, the mode set above still stands.
      ApplyNativeResolution();
      break;
    case WindowMode::Windowed: engine::Screen::SetFullScreenMode(engine::FullScreenMode::MaximizedWindow); break;
    // Reached by a value outside the two members, such as an out-of-range number: the current mode
    // is set again.
    default: {
      const engine::FullScreenMode current = engine::Screen::fullScreenMode();
      engine::Screen::SetFullScreenMode(current);
      if (current == engine::FullScreenMode::FullScreenWindow) ApplyNativeResolution();
      break;
    }
  }
  engine::Log(engine::Format("[WindowMode] Modo de janela aplicado: {0}", mode), this);
}

// Touches only the screen mode, not the setting's value.
void WindowModeOption::OnApplicationQuit() { engine::Screen::SetFullScreenMode(engine::FullScreenMode::Windowed); }

}  // namespace NewUIManager::OptionsManager
