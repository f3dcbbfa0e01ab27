#pragma once
// RecordElementDataUI: the colours of a record row (header, its background, time, the badge's
// score, the row's background).
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"

namespace NewUIManager {

struct RecordElementDataUI {
  engine::Color headerRecordColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color headerRecordBgColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color timeRecordColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color gradeRecordTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color recordBgColor{0.0f, 0.0f, 0.0f, 1.0f};

  static void Reflect(engine::TypeBuilder<RecordElementDataUI>& t);
};

}  // namespace NewUIManager
