/*
 * Queues a debug label with the UI service, copying the text into an owned string.
 */
#include "engine/ui/debug_gui.h"

#include "engine/ui/ui_service.h"

namespace engine::ui::Gui {

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  CurrentUi().AddDebugLabel({rect, std::string(text), style});
}

}  // namespace engine::ui::Gui
