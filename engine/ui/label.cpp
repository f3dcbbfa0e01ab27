/*
 * Holds a text and its style, and measures or lays it out only when someone asks. Each change
 * raises version_, and the cached preferred size, height and layout are redone on the next read if
 * their version is behind. The layout tree tells the label whether its size matters and hands it a
 * box, which Changed uses to avoid needless passes.
 */
#include "engine/ui/label.h"

#include "engine/core/type_registry.h"
#include "engine/text/rich_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_service.h"

namespace engine::ui {

void Label::Awake() {
  UiBehaviour::Awake();
  // A style, when set, overwrites the font, size, color and other fields read for this label.
  if (const text::TextStyle* style = style_.get()) ApplyStyle(*style);
}

void Label::Changed() {
  // Raised before the early return below, so the caches go stale even when no layout pass is
  // requested.
  ++version_;
  // In a live tree where nothing reads its size, the pass would place everything as before and
  // only lay this text out again, which reading the layout does.
  if (!sizeRead_ && treeStamp_ != 0) {
    const UiService* ui = FindUi();
    // sizeRead_ was written by the tree that gave this stamp. If that tree is older than the first
    // live one, the flag is out of date and a pass is requested after all.
    if (ui != nullptr && treeStamp_ >= ui->firstLiveStamp()) return;
  }
  MarkLayoutDirty();
}

void Label::set_text(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}

std::string Label::visibleText() const { return text::VisibleText(text_, richText_); }

void Label::set_font(text::FontAsset* font) {
  if (font_.get() == font) return;
  font_ = font;
  Changed();
}

void Label::set_fontSize(float size) {
  // The negated comparison refuses NaN as well as negative sizes; 0 is accepted.
  if (fontSize_ == size || !(size >= 0.0f)) return;
  fontSize_ = size;
  Changed();
}

void Label::set_richText(bool on) {
  if (richText_ == on) return;
  richText_ = on;
  Changed();
}

void Label::set_alignment(text::TextAnchor a) {
  if (alignment_ == a) return;
  alignment_ = a;
  Changed();
}

void Label::set_wordWrap(bool on) {
  if (wordWrap_ == on) return;
  wordWrap_ = on;
  Changed();
}

void Label::set_lineSpacing(float s) {
  if (lineSpacing_ == s) return;
  lineSpacing_ = s;
  Changed();
}

// Writes the fields directly rather than through the setters, so a whole style costs one Changed
// call. It is made even if nothing differs.
void Label::ApplyStyle(const text::TextStyle& style) {
  font_ = style.font;
  fontSize_ = style.fontSize;
  color_ = style.color;
  alignment_ = style.alignment;
  lineSpacing_ = style.lineSpacing;
  richText_ = style.richText;
  wordWrap_ = style.wordWrap;
  Changed();
}

text::TextSettings Label::settings() const {
  text::TextSettings s;
  s.font = font_.get();
  s.fontSize = fontSize_;
  s.color = color_;
  s.richText = richText_;
  s.wordWrap = wordWrap_;
  s.alignment = alignment_;
  s.lineSpacing = lineSpacing_;
  return s;
}

Vector2 Label::preferredSize() const {
  if (preferredVersion_ != version_) {
    preferred_ = text::MeasureText(text_, settings());
    preferredVersion_ = version_;
  }
  return preferred_;
}

float Label::PreferredHeight(float width) const {
  // Unwrapped text that fits needs no second layout.
  if (!wordWrap_ || preferredSize().x <= width) return preferredSize().y;
  // The height also depends on the width, so both are part of the key. Only the last width is
  // remembered.
  if (heightVersion_ != version_ || heightWidth_ != width) {
    height_ = text::LayoutText(text_, settings(), width, {width, 0.0f}).height;
    heightVersion_ = version_;
    heightWidth_ = width;
  }
  return height_;
}

// Just stores the box; the text is laid out when textLayout is next read.
void Label::UpdateLayout(Vector2 box) {
  hasBox_ = true;
  box_ = box;
}

const text::TextLayout& Label::textLayout() const {
  // Before the first box arrives the layout is returned as it stands. Afterwards a new version or
  // a new box makes it stale.
  if (hasBox_ && (layoutVersion_ != version_ || layoutBox_ != box_)) {
    layout_ = text::LayoutText(text_, settings(), wordWrap_ ? box_.x : text::kNoWrap, box_);
    layoutVersion_ = version_;
    layoutBox_ = box_;
  }
  return layout_;
}

Vector2 Label::ScreenPoint(Vector2 layoutPoint) const {
  const RectTransform& r = rectTransform();
  const Rect& rect = r.screenRect();
  const float scale = r.canvasScale();
  // Layout points run down from the top, screen points up from the bottom. With a top edge at 150
  // and a scale of 2, a layout y of 10 gives 130.
  return {rect.x + layoutPoint.x * scale, rect.yMax() - layoutPoint.y * scale};
}

void Label::Reflect(TypeBuilder<Label>& t) {
  t.Base<Graphic>();
  t.Field("text", &Label::text_);
  t.Field("font", &Label::font_);
  t.Field("fontSize", &Label::fontSize_);
  t.Field("richText", &Label::richText_);
  t.Field("alignment", &Label::alignment_);
  t.Field("wordWrap", &Label::wordWrap_);
  t.Field("lineSpacing", &Label::lineSpacing_);
  t.Field("style", &Label::style_);
}

}  // namespace engine::ui
