/*
 * Carries out the checks and repairs behind a static key-value store kept in one save file.
 * Operations on a key of the default file first go through ValidateFileIntegrity, which inspects
 * the file once and, if it is damaged, backs it up and deletes it. Trouble met later is handled
 * where it appears: an unreadable key is deleted alone, and a failed write turns into a rewrite of
 * the file. Two flags shared by these steps record that the check has run and that the notice has
 * had its turn.
 */
#include "core/save/save_manager.h"

#include <vector>

#include "core/save/corrupted_save_notice.h"
#include "core/save/save_store_recovery.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"

namespace GameManager::SaveManager {

namespace {
constexpr const char* kPrefix = "[SaveManager]";

// UseSavePackage leaves both flags alone, so a package installed after the check is not checked
// for damage until RevalidateFile, DeleteAll or the static reset clears this one.
bool g_hasValidatedFile = false;
bool g_hasShownWarning = false;
// The constant exists so that the registration runs while this file's statics are initialised; its
// value is not used for any decision.
const bool g_reset = engine::RegisterStaticReset([] {
  g_hasValidatedFile = false;
  g_hasShownWarning = false;
});

// The view is copied because a string_view cannot be joined to a literal with +.
std::string Quoted(std::string_view key) { return "'" + std::string(key) + "'"; }
}  // namespace

bool SaveManager::HasValidatedFile() { return g_hasValidatedFile; }
bool SaveManager::HasShownWarning() { return g_hasShownWarning; }

engine::save::SavePackage* SaveManager::Package() {
  (void)g_reset;
  engine::save::SavePackage* package = CurrentSavePackage();
  if (package == nullptr) engine::LogError("[SaveManager] Nenhum pacote de save configurado.");
  return package;
}

void SaveManager::ShowCorruptionWarning() {
  if (g_hasShownWarning) return;
  if (ICorruptedSaveNotice* notice = CorruptedSaveNotice::Current()) notice->Show();
  // Also without a notice: a notice created later in this run shows nothing.
  g_hasShownWarning = true;
}

void SaveManager::ValidateFileIntegrity() {
  // RevalidateFile and DeleteAll clear this flag, which is what lets a second check happen in the
  // same run.
  if (g_hasValidatedFile) return;
  engine::save::SavePackage* package = Package();
  // Returning before the flag is set keeps the check pending, so it still happens once a package
  // has been installed.
  if (package == nullptr) return;
  // Once per run, whatever the outcome.
  g_hasValidatedFile = true;
  const engine::save::FileHealth health = package->Inspect(package->defaultFileName());
  if (health.state == engine::save::FileState::Unreachable) {
    // Called for its log line only; it inspects the file again and the answer is not needed here.
    Reachable(*package);
    return;
  }
  if (health.state != engine::save::FileState::Damaged) return;
  engine::LogWarning("Arquivo de save completamente corrompido: " + health.message);
  ShowCorruptionWarning();
  // The backup must succeed before the deletion below, since the damaged file may be the only copy
  // of the player's data.
  if (!detail::BackUpBeforeReplacing(*package, package->defaultFileName(), kPrefix)) return;
  if (const engine::save::Status deleted = package->DeleteFile(); !deleted) {
    engine::LogError("Erro ao deletar arquivo: " + deleted.message());
    return;
  }
  engine::Log("Arquivo corrompido deletado completamente.");
}

// Inspects the file on every call, unlike the once-per-run check, so a file that becomes
// unreachable later is still noticed. A damaged file counts as reachable here.
bool SaveManager::Reachable(engine::save::SavePackage& package) {
  const engine::save::FileHealth health = package.Inspect(package.defaultFileName());
  if (health.state != engine::save::FileState::Unreachable) return true;
  // Nothing says its contents are bad: it stays exactly as it is.
  engine::LogError("[SaveManager] Arquivo de save inacessível (não será alterado): " + health.message);
  return false;
}

void SaveManager::RecoverUnreadableKey(std::string_view key, const std::string& message) {
  engine::LogWarning("[SaveManager] Key " + Quoted(key) + " corrompida: " + message + ". Usando valor padrão.");
  ShowCorruptionWarning();
  // The package is used without a null check: Load calls this only after Package() has returned
  // one.
  const engine::save::Status deleted = CurrentSavePackage()->DeleteKey(key);
  if (!deleted) {
    engine::LogError("[SaveManager] Erro ao deletar key " + Quoted(key) + ": " + deleted.message());
    return;
  }
  engine::Log("[SaveManager] Key corrompida " + Quoted(key) + " deletada. Outras keys preservadas.");
}

void SaveManager::RefuseValue(std::string_view key, const std::string& message) {
  engine::LogError("[SaveManager] Erro ao salvar " + Quoted(key) + ": " + message);
}

// Save has already found a package and filled the batch, so the pointer can be dereferenced here.
// The result is true after a plain write or after a successful rewrite.
bool SaveManager::SaveStored(std::string_view key, const engine::save::SaveBatch& batch) {
  ValidateFileIntegrity();
  engine::save::SavePackage& package = *CurrentSavePackage();
  if (!Reachable(package)) {
    engine::LogError("[SaveManager] Erro ao salvar " + Quoted(key) + ": o arquivo de save está inacessível");
    return false;
  }
  const engine::save::Status saved = package.Save(batch, package.defaultFileName());
  if (saved) return true;
  engine::LogError("[SaveManager] Erro ao salvar " + Quoted(key) + ": " + saved.message());
  ShowCorruptionWarning();
  // Without a backup the file is left as it is: the new value is lost, never the old ones.
  engine::save::Status again = detail::BackUpBeforeReplacing(package, package.defaultFileName(), kPrefix);
  // One status carries both steps: a failed backup skips the rewrite and its message reaches the
  // error below.
  if (again) again = detail::RecreateWith(package, package.defaultFileName(), batch);
  if (!again) {
    engine::LogError("[SaveManager] Falha crítica: " + again.message());
    return false;
  }
  engine::Log("[SaveManager] Arquivo recriado e " + Quoted(key) + " salvo.");
  return true;
}

bool SaveManager::KeyExists(std::string_view key) {
  engine::save::SavePackage* package = Package();
  if (package == nullptr) return false;
  ValidateFileIntegrity();
  const engine::save::Result<bool> exists = package->KeyExists(key);
  if (!exists) {
    engine::LogWarning("[SaveManager] Erro ao verificar " + Quoted(key) + ": " + exists.message());
    // A failed lookup is reported as a missing key, and the key is left in the file; only Load
    // deletes it.
    return false;
  }
  return exists.value();
}

void SaveManager::DeleteKey(std::string_view key) {
  engine::save::SavePackage* package = Package();
  if (package == nullptr) return;
  ValidateFileIntegrity();
  const engine::save::Result<bool> exists = package->KeyExists(key);
  // Three cases end in one status: a failed lookup passes on its error, an existing key is
  // deleted, and a missing key counts as success without touching the file.
  const engine::save::Status deleted =
      !exists ? exists.status() : (exists.value() ? package->DeleteKey(key) : engine::save::Status::Ok());
  if (!deleted) engine::LogError("[SaveManager] Erro ao deletar " + Quoted(key) + ": " + deleted.message());
}

void SaveManager::DeleteAll() {
  engine::save::SavePackage* package = Package();
  if (package == nullptr) return;
  // No integrity check comes first, because the file is going to be deleted whatever its state.
  const engine::save::Result<bool> exists = package->FileExists();
  if (!exists) {
    engine::LogError("[SaveManager] Erro ao deletar arquivo: " + exists.message());
    return;
  }
  if (exists.value()) {
    if (const engine::save::Status deleted = package->DeleteFile(); !deleted) {
      engine::LogError("[SaveManager] Erro ao deletar arquivo: " + deleted.message());
      return;
    }
    engine::Log("Todos os saves foram deletados.");
  }
  // The next access checks the file again, and a later corruption may show the notice again.
  g_hasValidatedFile = false;
  g_hasShownWarning = false;
}

void SaveManager::RevalidateFile() {
  // The notice flag is kept, so damage found by this second check is logged and handled but does
  // not show the notice again.
  g_hasValidatedFile = false;
  ValidateFileIntegrity();
}

void SaveManager::RepairFile() {
  engine::save::SavePackage* package = Package();
  if (package == nullptr) return;
  const engine::save::Result<bool> exists = package->FileExists();
  if (exists && !exists.value()) return;
  // A failed existence check is turned into a failed count, so both kinds of failure share the
  // error log below.
  const engine::save::Result<int> removed =
      exists ? detail::RemoveUnreadableKeys(
                   *package, package->defaultFileName(),
                   [](const std::string& key) { engine::Log("[SaveManager] Key corrompida removida: " + key); })
             : engine::save::Result<int>::Fail(exists.message());
  if (!removed) {
    engine::LogError("[SaveManager] Erro ao reparar arquivo: " + removed.message());
    return;
  }
  engine::Log(engine::Format("[SaveManager] Reparo concluído. {0} keys corrompidas removidas.", removed.value()));
}

}  // namespace GameManager::SaveManager
