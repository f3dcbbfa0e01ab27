/*
 * Fills a button's images and label from its record and keeps the label in step with localization.
 * Start or SetData leads to ApplyVisuals, which writes the fixed look, then to SubscribeEvents,
 * which attaches the text and font listeners and starts an asynchronous font load. Localized fonts
 * reach the label through ApplyFont from two sources, the finished load and later asset changes.
 * The tokens and the font handle belong to the current record's entries, so they are dropped
 * before a new record takes over and on destroy.
 */
#include "ui/widgets/button_settings_ui.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

using FontHandle = engine::localization::AsyncOperationHandle<engine::text::FontAsset*>;

// Without a button the callback is dropped and an error logged.
void ButtonSettingsUI::SetupButton(std::function<void()> callback) {
  engine::ui::Button* button = getButton.get();
  if (button == nullptr) {
    engine::LogError("getButton não referenciado em " + gameObject().name(), this);
    return;
  }
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(*this, std::move(callback));
}

// The old record must still be in place while its listeners are removed, since each token came
// from one of its entries. isInitialized stays as it was, so a call before Start is followed by a
// second pass through Initialize with the same record.
void ButtonSettingsUI::SetData(const ButtonData& newData) {
  UnsubscribeEvents();
  ReleaseFontHandle();
  buttonData = newData;
  ApplyVisuals();
  SubscribeEvents();
}

// The next ApplyVisuals brings the record's own colours back.
void ButtonSettingsUI::SetColors(engine::Color bgColor, engine::Color textColor) {
  if (engine::ui::Image* bg = bgImage.get()) bg->set_color(bgColor);
  if (engine::ui::Label* label = buttonTmp.get()) label->set_color(textColor);
}

// The old entry gives up its listener before it is overwritten; the font listener and its load are
// left alone.
void ButtonSettingsUI::SetLocalizedText(const engine::localization::LocalizedString& newText) {
  if (textToken_) buttonData.localizedButtonText.RemoveStringChangedListener(textToken_);
  textToken_ = {};
  buttonData.localizedButtonText = newText;
  // Subscribing delivers the current text at once.
  if (!buttonData.localizedButtonText.IsEmpty()) ListenToText();
}

// Kept in the record too, so a later ApplyVisuals shows the same picture. Whether the icon is
// visible still depends on showIcon as last applied.
void ButtonSettingsUI::SetIcon(engine::ui::Sprite* newIcon) {
  buttonData.iconSprite = newIcon;
  if (engine::ui::Image* icon = iconImage.get()) icon->set_sprite(newIcon);
}

// An explicit call before Start turns the one from Start into a no-op.
void ButtonSettingsUI::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  ApplyVisuals();
  SubscribeEvents();
}

void ButtonSettingsUI::Start() { Initialize(); }

void ButtonSettingsUI::OnDestroy() {
  UnsubscribeEvents();
  ReleaseFontHandle();
}

// Parts that are not referenced are skipped. A hidden label or icon is only deactivated and keeps
// its former style.
void ButtonSettingsUI::ApplyVisuals() {
  if (engine::ui::Label* label = buttonTmp.get()) {
    label->gameObject().SetActive(buttonData.showText);
    if (buttonData.showText) {
      label->set_color(buttonData.textColor);
      label->set_fontSize(buttonData.fontSize);
      // With a localized font the label keeps its present font here, until the load started by
      // SubscribeEvents ends.
      if (!buttonData.useLocalizedFont && buttonData.localFontAsset) label->set_font(buttonData.localFontAsset.get());
    }
  }
  if (engine::ui::Image* bg = bgImage.get()) {
    bg->set_sprite(buttonData.bgSprite.get());
    bg->set_color(buttonData.bgColor);
  }
  if (engine::ui::Image* icon = iconImage.get()) {
    icon->gameObject().SetActive(buttonData.showIcon);
    if (buttonData.showIcon) {
      icon->set_sprite(buttonData.iconSprite.get());
      icon->set_color(buttonData.iconColor);
    }
  }
}

void ButtonSettingsUI::ListenToText() {
  textToken_ = buttonData.localizedButtonText.AddStringChangedListener(*this, [this](const std::string& text) {
    if (engine::ui::Label* label = buttonTmp.get()) label->set_text(text);
  });
}

void ButtonSettingsUI::SubscribeEvents() {
  // Never twice: a record set before the start hook is listened to once.
  UnsubscribeEvents();
  if (buttonData.showText && !buttonData.localizedButtonText.IsEmpty()) ListenToText();
  // A hidden label needs no font, so neither the listener nor the load is started for it.
  if (buttonData.showText && buttonData.useLocalizedFont && !buttonData.fontAsset.IsEmpty()) {
    // The callbacks can run after this component is gone, so they hold a Ref and look the
    // component up again each time instead of capturing `this`.
    const engine::Ref<ButtonSettingsUI> self(this);
    fontToken_ = buttonData.fontAsset.AddAssetChangedListener([self](engine::text::FontAsset* font) {
      if (ButtonSettingsUI* live = self.get()) live->ApplyFont(font);
    });
    LoadFontAsync();
  }
}

void ButtonSettingsUI::UnsubscribeEvents() {
  if (textToken_) buttonData.localizedButtonText.RemoveStringChangedListener(textToken_);
  if (fontToken_) buttonData.fontAsset.RemoveAssetChangedListener(fontToken_);
  // Cleared tokens make a repeated call harmless, as when SetData unsubscribes and SubscribeEvents
  // does so again.
  textToken_ = {};
  fontToken_ = {};
}

void ButtonSettingsUI::LoadFontAsync() {
  ReleaseFontHandle();
  fontHandle = buttonData.fontAsset.LoadAssetAsync();
  const engine::Ref<ButtonSettingsUI> self(this);
  fontLoadedToken_ = fontHandle.AddCompleted([self](FontHandle handle) {
    if (ButtonSettingsUI* live = self.get()) live->OnFontLoaded(handle);
  });
}

// A failed load leaves the label with the font it has.
void ButtonSettingsUI::OnFontLoaded(const FontHandle& handle) {
  if (handle.Status() == engine::localization::AsyncOperationStatus::Succeeded) ApplyFont(handle.Result());
}

void ButtonSettingsUI::ReleaseFontHandle() {
  if (!fontHandle.IsValid()) return;
  // Detached before the release, so that a load still running for a replaced record does not end
  // in OnFontLoaded.
  fontHandle.RemoveCompleted(fontLoadedToken_);
  fontHandle.Release();
  fontLoadedToken_ = {};
}

void ButtonSettingsUI::ApplyFont(engine::text::FontAsset* font) {
  engine::ui::Label* label = buttonTmp.get();
  if (font != nullptr && label != nullptr) label->set_font(font);
}

void ButtonSettingsUI::Reflect(engine::TypeBuilder<ButtonSettingsUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("buttonData", &ButtonSettingsUI::buttonData);
  t.Field("buttonTmp", &ButtonSettingsUI::buttonTmp);
  t.Field("bgImage", &ButtonSettingsUI::bgImage);
  t.Field("iconImage", &ButtonSettingsUI::iconImage);
  t.Field("getButton", &ButtonSettingsUI::getButton);
}

}  // namespace NewUIManager
