/*
 * Builds locales, exposes their fields to reflection and takes the language from the front of a
 * code, so "pt-BR" gives "pt".
 */
#include "engine/localization/locale.h"

#include "engine/core/type_registry.h"

namespace engine::localization {

std::unique_ptr<Locale> Locale::Create(std::string code, std::string displayName) {
  auto locale = std::make_unique<Locale>();
  locale->SetTypeInfoInternal(&TypeOf<Locale>());
  locale->set_name(code);
  // The move empties code, so set_name has to come first.
  locale->code_ = std::move(code);
  locale->displayName_ = std::move(displayName);
  return locale;
}

std::string Locale::language() const {
  const size_t dash = code_.find_first_of("-_");
  return dash == std::string::npos ? code_ : code_.substr(0, dash);
}

void Locale::Reflect(TypeBuilder<Locale>& t) {
  t.Field("code", &Locale::code_);
  // The reflected "name" is the display name, not the object name set in Create.
  t.Field("name", &Locale::displayName_);
}

}  // namespace engine::localization
