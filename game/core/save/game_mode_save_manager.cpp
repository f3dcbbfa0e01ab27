/*
 * Wraps the current save package with name checks, recovery and logging. Operations on a file
 * start at PackageFor, and when it yields null the caller gives up with a neutral answer such as
 * false, an empty list or the default value. Loading, saving and ValidateFile then pass through
 * CheckFile, which backs up and deletes a damaged file before anything else uses it; the remaining
 * operations go straight to the package. The state kept here is one flag that limits the
 * corruption notice to a single showing between static resets.
 */
#include "core/save/game_mode_save_manager.h"

#include "core/save/corrupted_save_notice.h"
#include "core/save/save_store_recovery.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/save/file_name.h"

namespace GameManager::SaveManager {

namespace {
constexpr const char* kPrefix = "[KvqFileSaveManager]";

bool g_hasShownWarning = false;
const bool g_reset = engine::RegisterStaticReset([] { g_hasShownWarning = false; });

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }
}  // namespace

bool GameModeSaveManager::HasShownWarning() { return g_hasShownWarning; }

engine::save::SavePackage* GameModeSaveManager::PackageFor(std::string_view fileName) {
  (void)g_reset;
  // Asked for on each call instead of being cached, so a change of the current package takes
  // effect at the next operation.
  engine::save::SavePackage* package = CurrentSavePackage();
  if (package == nullptr) {
    engine::LogError("[KvqFileSaveManager] Nenhum pacote de save configurado.");
    return nullptr;
  }
  // A name must stay inside the data folder; a refused one is never taken for a damaged file.
  if (const std::optional<std::string> why = engine::save::CheckFileName(fileName)) {
    engine::LogError("[KvqFileSaveManager] Nome de arquivo recusado " + Quoted(fileName) + ": " + *why);
    return nullptr;
  }
  return package;
}

void GameModeSaveManager::ShowCorruptionWarning() {
  if (g_hasShownWarning) return;
  if (ICorruptedSaveNotice* notice = CorruptedSaveNotice::Current()) notice->Show();
  // Set even when no notice is registered, so the first damage found uses up the run's one showing
  // either way.
  g_hasShownWarning = true;
}

bool GameModeSaveManager::ValidateFile(std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  return package != nullptr && CheckFile(*package, fileName).ok();
}

// Sorts the file into usable, untouchable or damaged; only the damaged case leaves the switch and
// goes on to the backup and deletion below.
engine::save::Status GameModeSaveManager::CheckFile(engine::save::SavePackage& package, std::string_view fileName) {
  const engine::save::FileHealth health = package.Inspect(fileName);
  switch (health.state) {
    // A missing file counts as usable: a load then finds no key and answers its default, and a
    // save can create the file.
    case engine::save::FileState::Missing:
    case engine::save::FileState::Readable: return engine::save::Status::Ok();
    case engine::save::FileState::Unreachable:
      // Nothing says its contents are bad: it stays exactly as it is.
      engine::LogError("[KvqFileSaveManager] Arquivo " + Quoted(fileName) + " inacessível (não será alterado): " +
                       health.message);
      return engine::save::Status::Fail(health.message);
    case engine::save::FileState::Damaged: break;
  }
  engine::LogWarning("Arquivo " + Quoted(fileName) + " corrompido: " + health.message);
  ShowCorruptionWarning();
  // The backup's failure is returned before the deletion is reached, so the damaged file stays in
  // place and Save refuses to write over it.
  if (engine::save::Status backup = detail::BackUpBeforeReplacing(package, fileName, kPrefix); !backup) return backup;
  if (const engine::save::Status deleted = package.DeleteFile(fileName); !deleted) {
    engine::LogError("Erro ao deletar " + Quoted(fileName) + ": " + deleted.message());
    return deleted;
  }
  engine::Log("Arquivo corrompido " + Quoted(fileName) + " deletado.");
  // The file is now gone, which equals the Missing case: a load answers its default and a save
  // starts afresh, with the old contents left only in the backup.
  return engine::save::Status::Ok();
}

// Drops one key and leaves the file's other keys alone. Since a value of another type counts as
// unreadable, loading a stored text as a number ends here too, and the key is deleted.
void GameModeSaveManager::RecoverUnreadableKey(std::string_view key, std::string_view fileName,
                                               const std::string& message) {
  engine::LogWarning("[KvqFileSaveManager] Key " + Quoted(key) + " corrompida em " + Quoted(fileName) + ": " + message);
  ShowCorruptionWarning();
  // Load calls this only after PackageFor gave it a package, which is why the pointer is not
  // tested again.
  const engine::save::Status deleted = CurrentSavePackage()->DeleteKey(key, fileName);
  if (!deleted) {
    engine::LogError("[KvqFileSaveManager] Erro ao deletar key: " + deleted.message());
    return;
  }
  engine::Log("[KvqFileSaveManager] Key " + Quoted(key) + " deletada de " + Quoted(fileName) + ".");
}

// Only logs: the value is turned down while the batch is being built, before the file is checked
// or written, so no notice is shown.
void GameModeSaveManager::RefuseValue(std::string_view key, std::string_view fileName, const std::string& message) {
  engine::LogError("[KvqFileSaveManager] Erro ao salvar " + Quoted(key) + " em " + Quoted(fileName) + ": " + message);
}

bool GameModeSaveManager::Save(const engine::save::SaveBatch& batch, std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  if (package == nullptr) return false;
  // Nothing to write counts as success and leaves the file unchecked, but a refused name has
  // already failed above.
  if (batch.empty()) return true;
  const std::string keys = Quoted(detail::KeysOf(batch));
  // CheckFile has logged the cause already; this second message adds which keys were not saved.
  if (const engine::save::Status usable = CheckFile(*package, fileName); !usable) {
    engine::LogError("[KvqFileSaveManager] Erro ao salvar " + keys + " em " + Quoted(fileName) + ": " + usable.message());
    return false;
  }
  const engine::save::Status saved = package->Save(batch, fileName);
  if (saved) return true;
  engine::LogError("[KvqFileSaveManager] Erro ao salvar " + keys + " em " + Quoted(fileName) + ": " + saved.message());
  // A failed write is handled like a damaged file even though CheckFile found it usable: notice,
  // backup, then a rewrite.
  ShowCorruptionWarning();
  // Without a backup the file is left as it is: the new values are lost, never the old ones.
  engine::save::Status again = detail::BackUpBeforeReplacing(*package, fileName, kPrefix);
  // Runs only after a successful backup. `again` keeps the first failure of the two steps, so the
  // report below names the one that stopped the recovery.
  if (again) again = detail::RecreateWith(*package, fileName, batch);
  if (!again) {
    engine::LogError("[KvqFileSaveManager] Falha crítica: " + again.message());
    return false;
  }
  engine::Log("[KvqFileSaveManager] Arquivo " + Quoted(fileName) + " recriado e " + keys + " salvo.");
  return true;
}

// False means either that the key is absent or that the question failed; only the logged warning
// tells the two apart.
bool GameModeSaveManager::KeyExists(std::string_view key, std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  if (package == nullptr) return false;
  const engine::save::Result<bool> exists = package->KeyExists(key, fileName);
  if (!exists) {
    engine::LogWarning("[KvqFileSaveManager] Erro ao verificar " + Quoted(key) + " em " + Quoted(fileName) + ": " +
                       exists.message());
    return false;
  }
  return exists.value();
}

void GameModeSaveManager::DeleteKey(std::string_view key, std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  if (package == nullptr) return;
  const engine::save::Result<bool> exists = package->KeyExists(key, fileName);
  // Folds three outcomes into one status: a failed check passes its own error on, a present key is
  // deleted, and an absent key is Ok, so deleting it twice logs no error.
  const engine::save::Status deleted =
      !exists ? exists.status() : (exists.value() ? package->DeleteKey(key, fileName) : engine::save::Status::Ok());
  if (!deleted) {
    engine::LogError("[KvqFileSaveManager] Erro ao deletar " + Quoted(key) + " de " + Quoted(fileName) + ": " +
                     deleted.message());
  }
}

void GameModeSaveManager::DeleteFile(std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  if (package == nullptr) return;
  const engine::save::Result<bool> exists = package->FileExists(fileName);
  const engine::save::Status deleted =
      !exists ? exists.status() : (exists.value() ? package->DeleteFile(fileName) : engine::save::Status::Ok());
  if (!deleted) {
    engine::LogError("[KvqFileSaveManager] Erro ao deletar arquivo " + Quoted(fileName) + ": " + deleted.message());
    return;
  }
  // A failed `exists` became a failed `deleted` and returned above, so its value can be read here.
  // A file that was not there ends without a message.
  if (exists.value()) engine::Log("[KvqFileSaveManager] Arquivo " + Quoted(fileName) + " deletado.");
}

std::vector<std::string> GameModeSaveManager::GetKeys(std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  if (package == nullptr) return {};
  engine::save::Result<std::vector<std::string>> keys = package->ListKeys(fileName);
  if (!keys) {
    engine::LogWarning("[KvqFileSaveManager] Erro ao obter keys de " + Quoted(fileName) + ": " + keys.message());
    return {};
  }
  // Moves the list out of the result instead of copying each string.
  return std::move(keys).value();
}

void GameModeSaveManager::BackupFile(std::string_view sourceFile, std::string_view backupFile) {
  engine::save::SavePackage* package = PackageFor(sourceFile);
  // The target name goes through the same check as the source, because it too becomes a file in
  // the data folder.
  if (package == nullptr || PackageFor(backupFile) == nullptr) return;
  const engine::save::Result<bool> exists = package->FileExists(sourceFile);
  // Only a definite "not there" ends with the warning; a failed check goes on and is reported as a
  // backup error.
  if (exists && !exists.value()) {
    engine::LogWarning("[GameModeSaveManager] Arquivo " + Quoted(sourceFile) + " não existe para backup.");
    return;
  }
  const engine::save::Status copied = exists ? package->CopyFile(sourceFile, backupFile) : exists.status();
  if (!copied) {
    engine::LogError("[KvqFileSaveManager] Erro ao criar backup: " + copied.message());
    return;
  }
  engine::Log("[KvqFileSaveManager] Backup criado: " + Quoted(sourceFile) + " -> " + Quoted(backupFile));
}

void GameModeSaveManager::RepairFile(std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  if (package == nullptr) return;
  const engine::save::Result<bool> exists = package->FileExists(fileName);
  // A missing file has nothing to repair and ends silently; a failed check is carried on to the
  // error report.
  if (exists && !exists.value()) return;
  // Turns a failed existence check into a failed count, so it shares one error path with a failed
  // removal and the summary is logged only after a completed pass.
  const engine::save::Result<int> removed =
      exists
          ? detail::RemoveUnreadableKeys(*package, fileName,
                                         [](const std::string& key) {
                                           engine::Log("[KvqFileSaveManager] Key corrompida removida: '" + key + "'");
                                         })
          : engine::save::Result<int>::Fail(exists.message());
  if (!removed) {
    engine::LogError("[KvqFileSaveManager] Erro ao reparar " + Quoted(fileName) + ": " + removed.message());
    return;
  }
  engine::Log(engine::Format("[KvqFileSaveManager] Reparo de '{0}' concluído. {1} keys corrompidas removidas.",
                             fileName, removed.value()));
}

}  // namespace GameManager::SaveManager
