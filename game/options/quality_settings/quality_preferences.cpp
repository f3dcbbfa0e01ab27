/*
 * Reads and writes integer preferences in the current save package, which is looked up again on
 * each call, so no pointer to an earlier package is kept.
 */
#include "options/quality_settings/quality_preferences.h"

#include <string>

#include "core/save/save_package_slot.h"
#include "engine/core/log.h"
#include "engine/save/save_package.h"

namespace QualityPreferences {

namespace {
engine::save::IntPreferences* Store() {
  engine::save::SavePackage* package = GameManager::SaveManager::CurrentSavePackage();
  return package != nullptr ? &package->preferences() : nullptr;
}
}  // namespace

std::int32_t GetInt(std::string_view key) {
  engine::save::IntPreferences* store = Store();
  // A key never stored and a missing package both read as 0, so callers cannot tell them from a
  // stored 0.
  return store != nullptr ? store->GetInt(key, 0) : 0;
}

void SetInt(std::string_view key, std::int32_t value) {
  engine::save::IntPreferences* store = Store();
  if (store == nullptr || !store->SetInt(key, value)) {
    engine::LogError("[Quality Settings] Preferência '" + std::string(key) + "' não pôde ser guardada.");
  }
}

void Save() {
  engine::save::IntPreferences* store = Store();
  // Returns without a message: with no package, each SetInt has already logged its own failure.
  if (store == nullptr) return;
  if (const engine::save::Status saved = store->Save(); !saved) {
    engine::LogError("[Quality Settings] Erro ao salvar as preferências: " + saved.message());
  }
}

}  // namespace QualityPreferences
