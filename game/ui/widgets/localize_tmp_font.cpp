/*
 * Finds the label beside it in Awake, then starts a font load and listens for asset changes. Both
 * paths end in ApplyFont, which sets the font only when font and label exist. The load handle and
 * the listener token are held until OnDestroy gives them up.
 */
#include "ui/widgets/localize_tmp_font.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

using FontHandle = engine::localization::AsyncOperationHandle<engine::text::FontAsset*>;

void LocalizeTmpFont::Awake() {
  _tmp = gameObject().GetComponent<engine::ui::Label>();
  LoadAndApplyFont();
}

// May be called again: the former handle is released and the former listener removed, so one of
// each remains. The callbacks go through a Ref because they can run after the component is
// destroyed; a failed load changes nothing.
void LocalizeTmpFont::LoadAndApplyFont() {
  const engine::Ref<LocalizeTmpFont> self(this);
  handle_.Release();
  handle_ = _fontAssetKey.LoadAssetAsync();
  handle_.AddCompleted([self](FontHandle handle) {
    LocalizeTmpFont* live = self.get();
    if (live != nullptr && handle.Status() == engine::localization::AsyncOperationStatus::Succeeded) {
      live->ApplyFont(handle.Result());
    }
  });
  if (changedToken_) _fontAssetKey.RemoveAssetChangedListener(changedToken_);
  changedToken_ = _fontAssetKey.AddAssetChangedListener([self](engine::text::FontAsset* font) {
    if (LocalizeTmpFont* live = self.get()) live->ApplyFont(font);
  });
}

void LocalizeTmpFont::ApplyFont(engine::text::FontAsset* font) {
  engine::ui::Label* label = _tmp.get();
  if (font != nullptr && label != nullptr) label->set_font(font);
}

void LocalizeTmpFont::OnDestroy() {
  if (changedToken_) _fontAssetKey.RemoveAssetChangedListener(changedToken_);
  changedToken_ = {};
  handle_.Release();
}

// _tmp is not reflected, since Awake looks it up.
void LocalizeTmpFont::Reflect(engine::TypeBuilder<LocalizeTmpFont>& t) {
  t.Base<engine::Behaviour>();
  t.Field("_fontAssetKey", &LocalizeTmpFont::_fontAssetKey);
}

}  // namespace NewUIManager
