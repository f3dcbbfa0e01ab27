#pragma once
// LocalizeTmpFont: gives its label the font of the current locale, loaded asynchronously when it
// is created and then after every locale change.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/async_operation_handle.h"
#include "engine/localization/localized_string.h"
#include "engine/text/font_asset.h"
#include "engine/ui/label.h"

namespace NewUIManager {

class LocalizeTmpFont : public engine::Behaviour {
 public:
  engine::localization::LocalizedAsset<engine::text::FontAsset> _fontAssetKey;
  // The label on this object.
  engine::Ref<engine::ui::Label> _tmp;

  void Awake() override;
  void OnDestroy() override;
  void LoadAndApplyFont();
  // No font: nothing.
  void ApplyFont(engine::text::FontAsset* font);

  static void Reflect(engine::TypeBuilder<LocalizeTmpFont>& t);

 private:
  engine::localization::AsyncOperationHandle<engine::text::FontAsset*> handle_;
  engine::ListenerToken changedToken_;
};

}  // namespace NewUIManager
