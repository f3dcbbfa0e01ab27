/*
 * Loads the shared styles on first use, caches them in a static Ref and passes label requests on
 * to them.
 */
#include "ui/widgets/text_size_helper.h"

#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/scene/resources.h"

namespace NewUIManager {

engine::Ref<GlobalTextData> TextSizeHelper::_globalTextData;

namespace {
// Registered during static initialization, so that a static reset empties the cache and the next
// use loads again.
const bool g_reset = engine::RegisterStaticReset([] { TextSizeHelper::_globalTextData.Reset(); });
}  // namespace

GlobalTextData* TextSizeHelper::globalTextData() {
  (void)g_reset;
  // A failed load leaves the Ref empty, so the next call tries again.
  if (!_globalTextData) _globalTextData = engine::Resources::Load<GlobalTextData>(kGlobalTextDataPath);
  return _globalTextData.get();
}

void TextSizeHelper::ApplyTextStyle(engine::ui::Label* tmp, TextTypeSize textType, FontWeight style) {
  if (tmp == nullptr) {
    engine::LogError("TextSizeHelper.ApplyTextStyle: o label (tmp) é nulo");
    return;
  }
  // Without the asset the label keeps its look.
  if (GlobalTextData* styles = globalTextData()) styles->ApplyStyle(tmp, textType, style);
}

}  // namespace NewUIManager
