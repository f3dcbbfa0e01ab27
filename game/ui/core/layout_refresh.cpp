#include "ui/core/layout_refresh.h"

#include "engine/ui/layout_engine.h"

namespace NewUIManager {

void UpdateLayoutIfPresent() {
  // A failed update leaves the layout to the end-of-frame pass.
  if (engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance()) (void)layout->ForceUpdateLayout();
}

}  // namespace NewUIManager
