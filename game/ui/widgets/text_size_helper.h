#pragma once
// TextSizeHelper: applies the game's shared text styles, read from the asset "Global Text Data"
// the first time (and again whenever the cached asset is gone), then kept for the run.
#include "engine/core/ref.h"
#include "ui/widgets/global_text_data.h"

namespace NewUIManager {

class TextSizeHelper {
 public:
  TextSizeHelper() = delete;

  // The content path of the shared styles.
  static constexpr const char* kGlobalTextDataPath = "ui/Global Text Data";

  static engine::Ref<GlobalTextData> _globalTextData;

  // The shared styles; null (the load's error logged) when the asset cannot be read.
  static GlobalTextData* globalTextData();
  // A null label is refused with an error.
  static void ApplyTextStyle(engine::ui::Label* tmp, TextTypeSize textType, FontWeight style);
};

}  // namespace NewUIManager
