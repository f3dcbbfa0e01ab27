#pragma once
// ButtonSettingsUI: a styled, localized button. Its record (ButtonData) gives the background and
// icon pictures and tints and the label's text, colour, size and font; the label follows the
// localized text and font through every locale change. SetupButton is the one way screens bind
// the button in code: it replaces every click listener, the authored ones too.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/async_operation_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/widgets/button_data.h"

namespace NewUIManager {

class ButtonSettingsUI : public engine::Behaviour {
 public:
  // --- authoring data
  ButtonData buttonData;
  engine::Ref<engine::ui::Label> buttonTmp;
  engine::Ref<engine::ui::Image> bgImage;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::ui::Button> getButton;

  // A copy of the record.
  ButtonData CurrentStyleData() const { return buttonData.GetCopy(); }
  engine::ui::Sprite* Icon() const { return buttonData.iconSprite.get(); }
  bool IsInitialized() const { return isInitialized; }

  // Removes every click listener of the button, then adds one that calls `callback`.
  void SetupButton(std::function<void()> callback);
  // Takes a new record: visuals applied, label text and font followed anew.
  void SetData(const ButtonData& newData);
  // Tints the background and the label directly; the record is not changed.
  void SetColors(engine::Color bgColor, engine::Color textColor);
  // Follows a new label text (none: the label keeps what it shows).
  void SetLocalizedText(const engine::localization::LocalizedString& newText);
  void SetIcon(engine::ui::Sprite* newIcon);
  // Once per component: visuals, then the localized text and font.
  void Initialize();

  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ButtonSettingsUI>& t);

 private:
  void ApplyVisuals();
  void SubscribeEvents();
  void UnsubscribeEvents();
  void LoadFontAsync();
  void OnFontLoaded(const engine::localization::AsyncOperationHandle<engine::text::FontAsset*>& handle);
  void ReleaseFontHandle();
  void ApplyFont(engine::text::FontAsset* font);
  void ListenToText();

  engine::localization::AsyncOperationHandle<engine::text::FontAsset*> fontHandle;
  bool isInitialized = false;
  engine::ListenerToken textToken_;
  engine::ListenerToken fontToken_;
  engine::ListenerToken fontLoadedToken_;
};

}  // namespace NewUIManager
