// The save stores' recovery paths: damaged files, keys and writes, the notice once per store,
// backups before a damaged file is replaced, refused names, and the unchecked path overloads.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/save/game_mode_save_manager.h"
#include "core/save/save_manager.h"
#include "game_core_fixture.h"
#include "score_records.h"

namespace {

using namespace gamecore_test;
using engine::LogLevel;
using GameManager::SaveManager::GameModeSaveManager;
using GameManager::SaveManager::SaveManager;

// Arms one failure at a time in the save package and checks how the two stores recover:
// SaveManager on its default file, GameModeSaveManager on files given by name. Many tests plant
// values directly through package(), which leaves the stores' own file check untriggered, then
// call a store and read the result back from the package, the log, the disk and the notice count.
// SaveManager checks its file at the first access and again after DeleteAll, while the other store
// checks at each load and save. An armed failure stays until it is cleared or its count runs out,
// so the order of arming, saving and reading matters.
constexpr const char* kDefault = "SaveFile.kvq";
constexpr const char* kScores = "TenLevelsScores.kvq";

class SaveStoresTest : public GameCoreTest {
 protected:
  SaveStoresTest() {
    RegisterTestEnums();
    // Present before a store is used, so the first corruption finds a notice to show.
    notice = &CreateComponent<NoticeDouble>("AvisoSaveCorrompido");
  }

  engine::save::FailureInjection& failures() { return package().failures(); }
  // Asks the file system, not the package, so injected failures cannot change the answer.
  bool OnDisk(const std::string& file) const { return std::filesystem::exists(dataFolder() / "saves" / file); }
  // A listing that fails turns into a marker entry, so it cannot be mistaken for a file with no
  // keys.
  std::vector<std::string> Keys(const char* file) { return package().ListKeys(file).value_or({"<unreadable>"}); }

  NoticeDouble* notice = nullptr;
};

TEST_F(SaveStoresTest, ADamagedDefaultFileIsBackedUpAndDeletedAtTheFirstCheckedAccessOnly) {
  ASSERT_TRUE(package().Save("camera", 7.5f));
  // The failure hits the listing of keys under this name while the bytes stay intact, which is why
  // the backup can still give back 7.5 below.
  failures().unreadableKeyLists.insert(kDefault);

  EXPECT_EQ(SaveManager::Load("camera", 4.5f), 4.5f);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Arquivo de save completamente corrompido: "));
  EXPECT_TRUE(log().Has(LogLevel::Info, "Arquivo corrompido deletado completamente."));
  EXPECT_EQ(notice->shown, 1);
  EXPECT_FALSE(OnDisk(kDefault));
  ASSERT_TRUE(OnDisk("SaveFile.kvq.bak"));
  EXPECT_EQ(package().Load<float>("camera", "SaveFile.kvq.bak").value(), 7.5f) << "the backup keeps what was there";

  // Checked once per run: a file damaged later is not checked again; its keys recover one by one.
  failures().unreadableKeyLists.clear();
  // The damaged file was deleted above, so these two saves start a new one behind the store's
  // back.
  ASSERT_TRUE(package().Save("a", 1));
  ASSERT_TRUE(package().Save("b", 2));
  failures().unreadableValues.insert({kDefault, "a"});
  // Drops the whole-file warning logged above; otherwise the check that no such warning comes
  // again would fail.
  log().Clear();
  EXPECT_EQ(SaveManager::Load("a", 0), 0);
  EXPECT_EQ(SaveManager::Load("b", 0), 2);
  EXPECT_TRUE(Logged(LogLevel::Warning, "[SaveManager] Key 'a' corrompida: "));
  EXPECT_TRUE(log().Has(LogLevel::Info, "[SaveManager] Key corrompida 'a' deletada. Outras keys preservadas."));
  EXPECT_FALSE(Logged(LogLevel::Warning, "Arquivo de save"));
  EXPECT_EQ(Keys(kDefault), (std::vector<std::string>{"b"}));
  EXPECT_EQ(notice->shown, 1) << "the notice shows once per run";
}

TEST_F(SaveStoresTest, AValueOfAnotherTypeCountsAsUnreadable) {
  ASSERT_TRUE(package().Save("volume", std::string("loud")));
  ASSERT_TRUE(package().Save("kept", true));
  // A string is stored and a float is asked for. The store handles this like damage: it returns
  // the default, deletes the key and shows the notice, while "kept" survives.
  EXPECT_EQ(SaveManager::Load("volume", 0.8f), 0.8f);
  EXPECT_TRUE(Logged(LogLevel::Warning, "[SaveManager] Key 'volume' corrompida: "));
  EXPECT_EQ(notice->shown, 1);
  EXPECT_EQ(Keys(kDefault), (std::vector<std::string>{"kept"}));
  EXPECT_TRUE(SaveManager::Load("kept", false));
  // A key that is absent is not damage, so the default comes back and nothing is repaired.
  EXPECT_EQ(SaveManager::Load("missing", std::string("default")), "default");
}

TEST_F(SaveStoresTest, AFailedWriteRecreatesTheFileWithEveryReadableKey) {
  SaveManager::Save("a", 1);
  SaveManager::Save("b", std::string("two"));
  SaveManager::Save("c", std::vector<std::int32_t>{3, 3});
  failures().unreadableValues.insert({kDefault, "b"});
  // One failing write: the first attempt to save "d" fails and the write that recreates the file
  // goes through. The recreated file takes over "a" and "c", loses the unreadable "b" and gains
  // "d".
  failures().failingWrites[kDefault] = 1;

  SaveManager::Save("d", 4.0f);
  EXPECT_TRUE(Logged(LogLevel::Error, "[SaveManager] Erro ao salvar 'd': "));
  EXPECT_TRUE(log().Has(LogLevel::Info, "[SaveManager] Arquivo recriado e 'd' salvo."));
  EXPECT_EQ(notice->shown, 1);
  EXPECT_EQ(Keys(kDefault), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(package().Load<float>("d").value(), 4.0f);
  // The backup is taken from the file before it is recreated, so it still lists "b" and has no
  // "d".
  EXPECT_EQ(package().ListKeys("SaveFile.kvq.bak").value(), (std::vector<std::string>{"a", "b", "c"}));

  // A write that fails again leaves the file as it was, with a second backup beside the first.
  failures().failingWrites[kDefault] = engine::save::FailureInjection::kAlways;
  EXPECT_FALSE(SaveManager::Save("e", 5));
  EXPECT_TRUE(Logged(LogLevel::Error, "[SaveManager] Falha crítica: "));
  EXPECT_EQ(notice->shown, 1);
  EXPECT_EQ(Keys(kDefault), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(package().ListKeys("SaveFile.kvq.bak").value(), (std::vector<std::string>{"a", "b", "c"}));
  // The second backup holds the file as it was before this failed save, and the first one above is
  // unchanged.
  EXPECT_EQ(package().ListKeys("SaveFile.kvq.bak.1").value(), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(SaveStoresTest, AValueThePackageCannotStoreIsRefusedWithoutTouchingTheFile) {
  SaveManager::Save("a", 1);
  // JSON has no NaN, so the fault lies in the value and not in the file. Recreating the file would
  // not help, so the store logs the error and skips backup, rewrite and notice.
  SaveManager::Save("distance", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(Logged(LogLevel::Error, "[SaveManager] Erro ao salvar 'distance': "));
  EXPECT_FALSE(Logged(LogLevel::Info, "[SaveManager] Arquivo recriado"));
  EXPECT_EQ(notice->shown, 0);
  EXPECT_FALSE(OnDisk("SaveFile.kvq.bak"));
  EXPECT_EQ(Keys(kDefault), (std::vector<std::string>{"a"}));
}

TEST_F(SaveStoresTest, KeyTestsDeletionsAndRepairOnlyLog) {
  SaveManager::Save("a", 1);
  SaveManager::Save("b", 2);
  failures().unreadableValues.insert({kDefault, "b"});
  // Repair tries the keys and drops those whose value cannot be read: here "b" alone, hence the
  // count of 1 in the log.
  SaveManager::RepairFile();
  EXPECT_TRUE(log().Has(LogLevel::Info, "[SaveManager] Key corrompida removida: b"));
  EXPECT_TRUE(log().Has(LogLevel::Info, "[SaveManager] Reparo concluído. 1 keys corrompidas removidas."));
  EXPECT_TRUE(SaveManager::KeyExists("a"));
  SaveManager::DeleteKey("a");
  EXPECT_FALSE(SaveManager::KeyExists("a"));

  SaveManager::Save("c", 3);
  failures().unreadableKeyLists.insert(kDefault);
  // "c" is on disk, but with the key list unreadable the test can just warn and answer false. A
  // false answer is therefore no proof that a key is absent.
  EXPECT_FALSE(SaveManager::KeyExists("c"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "[SaveManager] Erro ao verificar 'c': "));
  SaveManager::DeleteKey("c");
  EXPECT_TRUE(Logged(LogLevel::Error, "[SaveManager] Erro ao deletar 'c': "));
  SaveManager::RepairFile();
  EXPECT_TRUE(Logged(LogLevel::Error, "[SaveManager] Erro ao reparar arquivo: "));
  // The delete itself now fails, so the file has to be there still after DeleteAll.
  failures().failingDeletes.insert(kDefault);
  SaveManager::DeleteAll();
  EXPECT_TRUE(Logged(LogLevel::Error, "[SaveManager] Erro ao deletar arquivo: "));
  EXPECT_TRUE(OnDisk(kDefault));
  // Not even the repair that removed a key shows the notice; in these tests it comes from loads
  // and saves.
  EXPECT_EQ(notice->shown, 0);
}

TEST_F(SaveStoresTest, DeleteAllWithoutAFileStillMakesTheNextAccessCheckAgain) {
  // Even a load that finds no file counts as the check, so the flag is set from here on.
  EXPECT_EQ(SaveManager::Load("x", 1), 1);
  EXPECT_TRUE(SaveManager::HasValidatedFile());
  log().Clear();
  SaveManager::DeleteAll();
  EXPECT_TRUE(log().entries.empty());
  // There was no file to delete and nothing was logged, yet the flag is reset.
  EXPECT_FALSE(SaveManager::HasValidatedFile());

  ASSERT_TRUE(package().Save("x", 2));
  failures().unreadableKeyLists.insert(kDefault);
  // Gives the default 1 and not the stored 2, because the reset flag makes this load check the
  // file and remove it. With the flag still set, the whole-file check would be skipped.
  EXPECT_EQ(SaveManager::Load("x", 1), 1);
  EXPECT_TRUE(log().Has(LogLevel::Info, "Arquivo corrompido deletado completamente."));
}

TEST_F(SaveStoresTest, ThePathOverloadsNeitherRepairNorShowTheNotice) {
  ASSERT_TRUE(SaveManager::Save("music", 0.5f, "Options.kvq"));
  EXPECT_EQ(SaveManager::Load("music", 1.0f, "Options.kvq").value(), 0.5f);
  // The path overload returns a result to unwrap. A missing key is a success that carries the
  // default, while an unreadable file, below, is a failure with no value.
  EXPECT_EQ(SaveManager::Load("missing", 1.0f, "Options.kvq").value(), 1.0f);

  failures().unreadableKeyLists.insert("Options.kvq");
  log().Clear();
  EXPECT_FALSE(SaveManager::Load("music", 1.0f, "Options.kvq"));
  EXPECT_FALSE(SaveManager::Save("music", 0.7f, "Options.kvq"));
  // The failure reaches the caller through the return value alone; nothing is logged, backed up or
  // deleted.
  EXPECT_TRUE(log().entries.empty());
  EXPECT_EQ(notice->shown, 0);
  EXPECT_TRUE(OnDisk("Options.kvq"));
  EXPECT_FALSE(OnDisk("Options.kvq.bak"));
}

TEST_F(SaveStoresTest, EachStoreShowsTheNoticeOnceInARun) {
  ASSERT_TRUE(package().Save("a", 1));
  ASSERT_TRUE(package().Save("b", 1));
  ASSERT_TRUE(package().Save("r", 1, kScores));
  failures().unreadableValues.insert({kDefault, "a"});
  failures().unreadableValues.insert({kDefault, "b"});
  SaveManager::Load("a", 0);
  // The second damaged key in the same store is repaired without showing the notice again, so the
  // count stays at 1.
  SaveManager::Load("b", 0);
  EXPECT_EQ(notice->shown, 1);
  failures().unreadableKeyLists.insert(kScores);
  // The scores store keeps its own flag, so its first corruption raises the count from 1 to 2.
  GameModeSaveManager::Load("r", 0, kScores);
  EXPECT_EQ(notice->shown, 2);
  EXPECT_TRUE(SaveManager::HasShownWarning());
  EXPECT_TRUE(GameModeSaveManager::HasShownWarning());
}

TEST_F(SaveStoresTest, WithoutANoticeCorruptionIsStillRepairedAndALaterNoticeStaysHidden) {
  // Destroyed at once, without waiting for a frame, so the load below finds no notice in the
  // scene.
  engine::DestroyImmediate(&notice->gameObject());
  ASSERT_TRUE(package().Save("a", 1));
  failures().unreadableValues.insert({kDefault, "a"});
  EXPECT_EQ(SaveManager::Load("a", 9), 9);
  EXPECT_TRUE(log().Has(LogLevel::Info, "[SaveManager] Key corrompida 'a' deletada. Outras keys preservadas."));

  auto& later = CreateComponent<NoticeDouble>("Later");
  ASSERT_TRUE(package().Save("b", 1));
  failures().unreadableValues.insert({kDefault, "b"});
  SaveManager::Load("b", 0);
  // The first corruption used up the store's one showing even though no notice was there to
  // display it.
  EXPECT_EQ(later.shown, 0);
}

TEST_F(SaveStoresTest, TheScoresFileIsCheckedBeforeEveryLoadAndSave) {
  ASSERT_TRUE(package().Save("TenLevels_Level0_DifficultyEasy", 1, kScores));
  failures().unreadableKeyLists.insert(kScores);

  // The key test only warns and leaves the damaged file in place.
  EXPECT_FALSE(GameModeSaveManager::KeyExists("TenLevels_Level0_DifficultyEasy", kScores));
  EXPECT_TRUE(Logged(LogLevel::Warning,
                     "[KvqFileSaveManager] Erro ao verificar 'TenLevels_Level0_DifficultyEasy' em "
                     "'TenLevelsScores.kvq': "));
  EXPECT_TRUE(OnDisk(kScores));
  EXPECT_EQ(notice->shown, 0);

  // Unlike the key test above, a load acts on the damage: the file is backed up and deleted, and
  // the default comes back.
  EXPECT_EQ(GameModeSaveManager::Load("TenLevels_Level0_DifficultyEasy", 0, kScores), 0);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Arquivo 'TenLevelsScores.kvq' corrompido: "));
  EXPECT_TRUE(log().Has(LogLevel::Info, "Arquivo corrompido 'TenLevelsScores.kvq' deletado."));
  EXPECT_EQ(notice->shown, 1);
  EXPECT_FALSE(OnDisk(kScores));
  EXPECT_TRUE(OnDisk("TenLevelsScores.kvq.bak"));

  // Checked again at the next save: a file damaged anew is replaced again.
  failures().unreadableKeyLists.clear();
  GameModeSaveManager::Save("x", 1, kScores);
  EXPECT_EQ(Keys(kScores), (std::vector<std::string>{"x"}));
  log().Clear();
  failures().unreadableKeyLists.insert(kScores);
  // The check runs before the write, so the file holding "x" is set aside and the new one starts
  // with "y" alone.
  GameModeSaveManager::Save("y", 2, kScores);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Arquivo 'TenLevelsScores.kvq' corrompido: "));
  // The failure goes by file name and would hit the new file too, so it must be cleared before the
  // keys are listed.
  failures().unreadableKeyLists.clear();
  EXPECT_EQ(Keys(kScores), (std::vector<std::string>{"y"}));
  EXPECT_EQ(notice->shown, 1);
}

TEST_F(SaveStoresTest, TheScoresStoreRecoversKeysAndWrites) {
  GameModeSaveManager::Save("a", 1, kScores);
  GameModeSaveManager::Save("b", 2, kScores);
  failures().unreadableValues.insert({kScores, "a"});
  EXPECT_EQ(GameModeSaveManager::Load("a", -1, kScores), -1);
  EXPECT_TRUE(Logged(LogLevel::Warning, "[KvqFileSaveManager] Key 'a' corrompida em 'TenLevelsScores.kvq': "));
  EXPECT_TRUE(log().Has(LogLevel::Info, "[KvqFileSaveManager] Key 'a' deletada de 'TenLevelsScores.kvq'."));
  EXPECT_EQ(Keys(kScores), (std::vector<std::string>{"b"}));

  // Same recovery as in the default store: the first write fails, then the file is recreated with
  // the surviving "b" and the new "c".
  failures().failingWrites[kScores] = 1;
  GameModeSaveManager::Save("c", 3, kScores);
  EXPECT_TRUE(Logged(LogLevel::Error, "[KvqFileSaveManager] Erro ao salvar 'c' em 'TenLevelsScores.kvq': "));
  EXPECT_TRUE(log().Has(LogLevel::Info, "[KvqFileSaveManager] Arquivo 'TenLevelsScores.kvq' recriado e 'c' salvo."));
  EXPECT_EQ(Keys(kScores), (std::vector<std::string>{"b", "c"}));

  failures().failingWrites[kScores] = engine::save::FailureInjection::kAlways;
  GameModeSaveManager::Save("d", 4, kScores);
  EXPECT_TRUE(Logged(LogLevel::Error, "[KvqFileSaveManager] Falha crítica: "));
  // A lost key, a recreated file and a failed save together still show the notice once.
  EXPECT_EQ(notice->shown, 1);
}

TEST_F(SaveStoresTest, RecordsAreStoredAsTheirNamedMembers) {
  const RunScore record = MakeScore(87.5f, 42.25f, Grade::A);
  GameModeSaveManager::Save("TenLevels_Level2_DifficultyHard", record, kScores);
  const RunScore loaded = GameModeSaveManager::Load("TenLevels_Level2_DifficultyHard", RunScore{}, kScores);
  EXPECT_EQ(loaded.Score(), 87.5f);
  EXPECT_EQ(loaded.Stats().timeCompleted, 42.25f);
  EXPECT_EQ(loaded.GradeEnum(), Grade::A);
  // Reads the stored JSON without converting it to a RunScore, so the member names and the form of
  // the values can be checked. The grade is kept as its name "A", not as a number.
  const engine::save::StoredValue raw = package().LoadRaw("TenLevels_Level2_DifficultyHard", kScores).value();
  EXPECT_EQ(raw.value.get()["m_GradeEnum"], "A");
  // 42.25 is exact in binary, so the float that was saved equals this double without a tolerance.
  EXPECT_EQ(raw.value.get()["m_Stats"]["timeCompleted"], 42.25);
}

TEST_F(SaveStoresTest, FileOperationsLogWhatTheyDid) {
  // There is nothing to copy yet, so the call warns and goes on without throwing.
  GameModeSaveManager::BackupFile(kScores, "Scores.bak");
  EXPECT_TRUE(
      log().Has(LogLevel::Warning, "[GameModeSaveManager] Arquivo 'TenLevelsScores.kvq' não existe para backup."));
  EXPECT_TRUE(GameModeSaveManager::GetKeys(kScores).empty());

  GameModeSaveManager::Save("b", 2, kScores);
  GameModeSaveManager::Save("a", 1, kScores);
  // Saved as "b" then "a", but the keys come back in sorted order.
  EXPECT_EQ(GameModeSaveManager::GetKeys(kScores), (std::vector<std::string>{"a", "b"}));
  GameModeSaveManager::BackupFile(kScores, "Scores.bak");
  EXPECT_TRUE(log().Has(LogLevel::Info, "[KvqFileSaveManager] Backup criado: 'TenLevelsScores.kvq' -> 'Scores.bak'"));
  EXPECT_EQ(Keys("Scores.bak"), (std::vector<std::string>{"a", "b"}));

  // The failure is tied to the scores file, so the copy in Scores.bak is not affected by the
  // repair.
  failures().unreadableValues.insert({kScores, "a"});
  GameModeSaveManager::RepairFile(kScores);
  EXPECT_TRUE(log().Has(LogLevel::Info, "[KvqFileSaveManager] Key corrompida removida: 'a'"));
  EXPECT_TRUE(log().Has(
      LogLevel::Info, "[KvqFileSaveManager] Reparo de 'TenLevelsScores.kvq' concluído. 1 keys corrompidas removidas."));
  GameModeSaveManager::DeleteKey("b", kScores);
  EXPECT_FALSE(GameModeSaveManager::KeyExists("b", kScores));
  GameModeSaveManager::DeleteFile(kScores);
  EXPECT_TRUE(log().Has(LogLevel::Info, "[KvqFileSaveManager] Arquivo 'TenLevelsScores.kvq' deletado."));
  EXPECT_FALSE(OnDisk(kScores));

  failures().unreadableKeyLists.insert("Scores.bak");
  // The backup still exists with two keys, but an unreadable list gives an empty result and a
  // warning, so an empty answer does not prove that a file has no keys.
  EXPECT_TRUE(GameModeSaveManager::GetKeys("Scores.bak").empty());
  EXPECT_TRUE(Logged(LogLevel::Warning, "[KvqFileSaveManager] Erro ao obter keys de 'Scores.bak': "));
  EXPECT_EQ(notice->shown, 0);
}

TEST_F(SaveStoresTest, NamesThatCouldLeaveTheDataFolderAreRefused) {
  // Both slash styles are covered, as a backslash separates folders on Windows.
  for (const char* name : {"../escape.kvq", "sub/file.kvq", "sub\\file.kvq", ""}) {
    SCOPED_TRACE(name);
    log().Clear();
    GameModeSaveManager::Save("k", 1, name);
    EXPECT_EQ(GameModeSaveManager::Load("k", 5, name), 5);
    EXPECT_TRUE(Logged(LogLevel::Error, "[KvqFileSaveManager] Nome de arquivo recusado '" + std::string(name) + "': "));
    // The name is refused before the file is checked, so no corruption warning may follow.
    EXPECT_FALSE(Logged(LogLevel::Warning, "Arquivo"));
  }
  // The files live in the "saves" folder, so "../escape.kvq" would land one level up, directly in
  // the data folder.
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "escape.kvq"));
  EXPECT_EQ(notice->shown, 0);
}

TEST_F(SaveStoresTest, WithoutAPackageTheStoresAnswerTheirDefaults) {
  // Detaches the package, so both stores must get by without one: an error in the log and the
  // caller's own default, 3 and 4.
  GameManager::SaveManager::UseSavePackage(nullptr);
  EXPECT_EQ(SaveManager::Load("a", 3), 3);
  EXPECT_EQ(GameModeSaveManager::Load("a", 4, kScores), 4);
  EXPECT_TRUE(log().Has(LogLevel::Error, "[SaveManager] Nenhum pacote de save configurado."));
  EXPECT_TRUE(log().Has(LogLevel::Error, "[KvqFileSaveManager] Nenhum pacote de save configurado."));
}

}  // namespace
