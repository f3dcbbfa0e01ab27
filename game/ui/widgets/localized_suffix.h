#pragma once
// LocalizedSuffix: a label that shows a localized text with a fixed text after it (or before
// it), following every locale change: "Recorde" + ":" shows "Recorde:".
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/ui/label.h"

namespace NewUIManager {

class LocalizedSuffix : public engine::Behaviour {
 public:
  enum class ModifyType : std::int32_t { Prefix = 0, Suffix = 1 };

  engine::localization::LocalizedString localizedString;
  ModifyType modifyType = ModifyType::Suffix;
  std::string textToAdd;
  // The label on this object.
  engine::Ref<engine::ui::Label> targetTMP;

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<LocalizedSuffix>& t);

 private:
  void OnTextChanged(const std::string& text);
  engine::ListenerToken token_;
};

}  // namespace NewUIManager
