/*
 * Tints one graphic on the component's own object and tidies the object's name. SetColors does
 * both, either from Start when `applyInStart` is set or when called directly, and notes in
 * `componentType` which kind it tinted.
 */
#include "ui/widgets/apply_color.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void ApplyColor::Start() {
  if (applyInStart) SetColors();
}

void ApplyColor::SetColors() {
  engine::GameObject& go = gameObject();
  // All three references are looked up afresh on each call, so values set beforehand are
  // overwritten.
  getSprite = go.GetComponent<engine::ui::Image>();
  getSprite_Procedural = go.GetComponent<engine::ui::RoundedImage>();
  getText = go.GetComponent<engine::ui::Label>();
  // Only one component is tinted, in this order: with both an image and a label on the object, the
  // label keeps its colour.
  if (engine::ui::Image* image = getSprite.get()) {
    image->set_color(color);
    componentType = ComponentType::Image;
  } else if (engine::ui::RoundedImage* rounded = getSprite_Procedural.get()) {
    rounded->set_color(color);
    componentType = ComponentType::Image;
  } else if (engine::ui::Label* label = getText.get()) {
    label->set_color(color);
    componentType = ComponentType::Text;
  } else {
    // With nothing to tint, `componentType` keeps its earlier value, and the name is still tidied
    // below.
    engine::LogError("NÃO ALTERAR B COR DESTE COMPONENTE", this);
  }
  RemoveRename();
}

void ApplyColor::RemoveRename() {
  std::string name = gameObject().name();
  const std::string marker = "/// ";
  // The search resumes where the marker was cut, so adjacent markers go too: "/// /// Title"
  // becomes "/// Title", then "Title", both cuts at index 0.
  for (size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at)) name.erase(at, marker.size());
  gameObject().set_name(std::move(name));
}

void ApplyColor::Reflect(engine::TypeBuilder<ApplyColor>& t) {
  t.Base<engine::Behaviour>();
  t.Field("color", &ApplyColor::color);
  t.Field("componentType", &ApplyColor::componentType);
  t.Field("applyInStart", &ApplyColor::applyInStart);
  t.Field("getSprite", &ApplyColor::getSprite);
  t.Field("getSprite_Procedural", &ApplyColor::getSprite_Procedural);
  t.Field("getText", &ApplyColor::getText);
  t.Operation("SetColors", &ApplyColor::SetColors);
}

}  // namespace NewUIManager
