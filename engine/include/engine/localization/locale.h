#pragma once
// Locale: one language the game offers, as content authors it: its code ("pt-BR", "en") and the
// name shown to players ("Português (Brasil)"). Locales are data assets, so a component names one
// by path and two references to the same file are the same locale.
#include <memory>
#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"

namespace engine::localization {

class Locale final : public DataAsset {
 public:
  static std::unique_ptr<Locale> Create(std::string code, std::string displayName);

  const std::string& code() const { return code_; }
  const std::string& displayName() const { return displayName_; }
  // The language part of the code: "pt" for "pt-BR".
  std::string language() const;

  static void Reflect(TypeBuilder<Locale>& t);

 private:
  std::string code_;
  std::string displayName_;
};

}  // namespace engine::localization
