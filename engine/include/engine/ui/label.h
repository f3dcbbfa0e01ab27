#pragma once
// Label: text drawn in the rect. Rich-text tags are read unless turned off; a malformed tag shows
// as written. The text is laid out by the layout pass with the rect's final size (wrapping at its
// width when word wrap is on), so glyph positions are ready for a renderer; they are canvas units
// from the rect's top-left corner (textLayout), or screen pixels through ScreenPoint. A change
// that no layout group or fitter reads (its size) lays out nothing at once: the text is laid out
// in the rect's last box when its layout is next read, with the same result. Its
// preferred width is the unwrapped text's, its preferred height the wrapped text's at its width.
// A style asset, when set, is applied when the label wakes.
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/text/font_asset.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Label final : public Graphic {
 public:
  std::uint32_t uiRoles() const override { return Role::Graphic | Role::LabelGraphic; }
  void Awake() override;

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  // The text without its rich-text tags.
  std::string visibleText() const;
  text::FontAsset* font() const { return font_.get(); }
  void set_font(text::FontAsset* font);
  float fontSize() const { return fontSize_; }
  void set_fontSize(float size);
  bool richText() const { return richText_; }
  void set_richText(bool on);
  text::TextAnchor alignment() const { return alignment_; }
  void set_alignment(text::TextAnchor a);
  bool wordWrap() const { return wordWrap_; }
  void set_wordWrap(bool on);
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float s);
  void ApplyStyle(const text::TextStyle& style);

  bool drawsSomething() const override { return !text_.empty(); }

  // --- measuring and the last layout
  text::TextSettings settings() const;
  // The unwrapped size of the text.
  Vector2 preferredSize() const;
  // The height of the text wrapped at `width`.
  float PreferredHeight(float width) const;
  const text::TextLayout& textLayout() const;
  // A point of the text layout (canvas units from the rect's top-left) in screen pixels.
  Vector2 ScreenPoint(Vector2 layoutPoint) const;

  static void Reflect(TypeBuilder<Label>& t);

 protected:
  void OnColorChanged() override { Changed(); }

 private:
  friend class LayoutTree;
  void Changed();
  void UpdateLayout(Vector2 box);

  std::string text_;
  Ref<text::FontAsset> font_;
  float fontSize_ = 36.0f;
  bool richText_ = true;
  text::TextAnchor alignment_ = text::TextAnchor::UpperLeft;
  bool wordWrap_ = true;
  float lineSpacing_ = 0.0f;
  Ref<text::TextStyle> style_;

  // Measuring caches, valid while the text and its settings stay the same.
  mutable std::uint64_t version_ = 1;
  mutable std::uint64_t preferredVersion_ = 0;
  mutable Vector2 preferred_;
  mutable std::uint64_t heightVersion_ = 0;
  mutable float heightWidth_ = -1.0f;
  mutable float height_ = 0.0f;
  // The box the layout pass last gave the text (none before the first), and the layout made for
  // it, laid out again on reading when the text or the box changed since.
  bool hasBox_ = false;
  Vector2 box_;
  mutable std::uint64_t layoutVersion_ = 0;
  mutable Vector2 layoutBox_{-1.0f, -1.0f};
  mutable text::TextLayout layout_;
  // Set when a layout tree takes the label in: whether a group or a fitter reads its size, and
  // the tree's stamp (a tree rebuilt since leaves it behind the UI's first live stamp).
  bool sizeRead_ = true;
  std::uint64_t treeStamp_ = 0;
};

}  // namespace engine::ui
