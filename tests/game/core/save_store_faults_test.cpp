// The save stores when the disk or the file works against them: what is on disk before a save
// is never destroyed before its replacement is safely there, a file that cannot be read is left
// alone, and backups pile up instead of replacing each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/game_mode_save_manager.h"
#include "core/save/save_manager.h"
#include "game_core_fixture.h"

namespace {

using namespace gamecore_test;
using engine::LogLevel;
using GameManager::SaveManager::GameModeSaveManager;
using GameManager::SaveManager::SaveManager;

// Puts a prepared scores file on disk, arms a failure in the save package, and checks what a store
// call leaves behind. A table of fault cases feeds one parameterized test, which compares the
// file's bytes, the folder listing, the error lines and the notice count after saving key 'b'. Two
// further tests cover repeated damage and a default file that cannot be opened. Files are planted
// and read back with plain streams, so the injected failures do not colour what the tests see.
// Failures stay armed until they are cleared, which has to happen before a value is read back
// through the package.
constexpr const char* kScores = "TenLevelsScores.kvq";

// Creates the folder first, since an ofstream does not make missing directories. Binary mode keeps
// the bytes exact for the later comparisons.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
// The text breaks off inside a string, so it cannot parse as JSON.
const std::string kDamage = "{\"TenLevels_Level0_DifficultyEasy\": {\"type\": \"rec";

class SaveStoreFaultsTest : public GameCoreTest {
 protected:
  SaveStoreFaultsTest() { notice = &CreateComponent<NoticeDouble>("AvisoSaveCorrompido"); }

  std::filesystem::path Saves() const { return dataFolder() / "saves"; }
  // A file that is missing reads as no bytes, just like an empty one, so a test that cares about
  // the difference checks Entries() too.
  std::string Bytes(const std::string& name) const {
    std::ifstream in(Saves() / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void Write(const std::string& name, const std::string& bytes) const { WriteFile(Saves() / name, bytes); }
  // Directory order is unspecified, hence the sort; expected lists must be sorted as well. Folders
  // are listed along with files, and a missing save folder makes the iterator throw.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Saves())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  NoticeDouble* notice = nullptr;
};

struct FaultCase {
  const char* what;
  // Given the save folder and the package's failure seam.
  std::function<void(const std::filesystem::path&, engine::save::FailureInjection&)> setUp;
  bool saved;                        // what Save answers
  bool untouched;                    // the scores file is byte for byte as it was
  std::vector<std::string> entries;  // the save folder afterwards
  std::vector<std::string> errors;   // error lines, by their start; none when empty
  // Stays 0 when the file merely cannot be opened or is valid but deeply nested; the damaged files
  // and the full disk show the notice once.
  int notices;
};

// gtest shows a case by its name.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }

const std::string kGood = "{\"a\": {\"type\": \"int\", \"value\": 1}}\n";
const std::string kSaveError = "[KvqFileSaveManager] Erro ao salvar 'b' em 'TenLevelsScores.kvq': ";
const std::string kBackupError = "[KvqFileSaveManager] Erro ao criar backup 'TenLevelsScores.kvq.bak': ";

const FaultCase kFaultCases[] = {
    {"FullDisk",
     [](const std::filesystem::path& saves, engine::save::FailureInjection& failures) {
       WriteFile(saves / kScores, kGood);
       // With no room, both the write and the backup fail, so the good file must stay as the sole
       // copy.
       failures.diskFull = true;
     },
     false, true, {kScores}, {kSaveError, kBackupError, "[KvqFileSaveManager] Falha crítica: "}, 1},
    {"FileThatCannotBeOpened",
     [](const std::filesystem::path& saves, engine::save::FailureInjection& failures) {
       WriteFile(saves / kScores, kGood);
       // Not being able to open a file says nothing about its content, so it is not treated as
       // damage: no backup, no notice.
       failures.unopenableFiles.insert(kScores);
     },
     false, true, {kScores},
     {"[KvqFileSaveManager] Arquivo 'TenLevelsScores.kvq' inacessível (não será alterado): ", kSaveError}, 0},
    {"DamagedFileOnAFullDisk",
     [](const std::filesystem::path& saves, engine::save::FailureInjection& failures) {
       WriteFile(saves / kScores, kDamage);
       // A damaged file is replaced after its backup exists. Here the backup cannot be written, so
       // even the damaged bytes stay in place.
       failures.diskFull = true;
     },
     false, true, {kScores}, {kBackupError, kSaveError}, 1},
    {"DamagedFileAndAFolderAtTheBackupsName",
     [](const std::filesystem::path& saves, engine::save::FailureInjection&) {
       WriteFile(saves / kScores, kDamage);
       // The folder takes the first backup name, so the backup must move on to the name ending in
       // ".1".
       std::filesystem::create_directories(saves / "TenLevelsScores.kvq.bak");
     },
     true, false, {kScores, "TenLevelsScores.kvq.bak", "TenLevelsScores.kvq.bak.1"}, {}, 1},
    {"ValuesNestedTooDeep",
     [](const std::filesystem::path& saves, engine::save::FailureInjection&) {
       // The brackets balance, so this is valid JSON and no backup is due. Code that recursed once
       // per level could run out of stack at 100000 levels.
       WriteFile(saves / kScores, "{\"a\": {\"type\": \"intList\", \"value\": " + std::string(100000, '[') +
                            std::string(100000, ']') + "}, \"x\": " + std::string(5000, '[') +
                            std::string(5000, ']') + "}");
     },
     true, false, {kScores}, {}, 0},
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class SaveStoreFaultCase : public SaveStoreFaultsTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(SaveStoreFaultCase, ASaveNeverDestroysWhatIsOnDiskBeforeItsReplacementIsThere) {
  const FaultCase& c = GetParam();
  c.setUp(Saves(), package().failures());
  // Read after setUp, so it holds the planted bytes that the save must keep or replace.
  const std::string before = Bytes(kScores);
  log().Clear();

  EXPECT_EQ(GameModeSaveManager::Save("b", 2, kScores), c.saved);
  EXPECT_EQ(Bytes(kScores) == before, c.untouched);
  EXPECT_EQ(Entries(), c.entries);
  for (const std::string& error : c.errors) EXPECT_TRUE(Logged(LogLevel::Error, error)) << error;
  if (c.errors.empty()) {
    EXPECT_FALSE(Logged(LogLevel::Error, ""));
  }
  EXPECT_EQ(notice->shown, c.notices);
  package().failures().Clear();
  if (c.saved) {
    EXPECT_EQ(package().Load<std::int32_t>("b", kScores).value(), 2);
  }
  // A damaged file replaced is in the backup it went to.
  if (!c.untouched && before == kDamage) {
    // The listing is sorted, so its last entry is the highest backup, "TenLevelsScores.kvq.bak.1"
    // in the one row that gets here.
    EXPECT_EQ(Bytes(c.entries.back()), kDamage);
  }
}

// The names come from `what`, so a new row needs a unique one made of letters, digits or
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Faults, SaveStoreFaultCase, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.what); });

TEST_F(SaveStoreFaultsTest, ASecondDamagedFileKeepsTheFirstOnesBackup) {
  for (int round = 0; round < 2; ++round) {
    // The round number makes the two damaged files differ, so the checks can tell which backup
    // holds which: round 0 in ".bak", round 1 in ".bak.1".
    Write(kScores, kDamage + std::to_string(round));
    EXPECT_EQ(GameModeSaveManager::Load("a", -1, kScores), -1);
    EXPECT_FALSE(std::filesystem::exists(Saves() / kScores));
  }
  EXPECT_EQ(Bytes("TenLevelsScores.kvq.bak"), kDamage + "0");
  EXPECT_EQ(Bytes("TenLevelsScores.kvq.bak.1"), kDamage + "1");
}

TEST_F(SaveStoreFaultsTest, AnUnreadableDefaultFileIsLeftAloneAndPlayGoesOn) {
  ASSERT_TRUE(package().Save("camera", 7.5f));
  const std::string before = Bytes("SaveFile.kvq");
  package().failures().unopenableFiles.insert("SaveFile.kvq");

  // The file holds 7.5, so 4.5 can come from the caller's default alone.
  EXPECT_EQ(SaveManager::Load("camera", 4.5f), 4.5f);
  EXPECT_FALSE(SaveManager::Save("camera", 5.0f));
  EXPECT_TRUE(Logged(LogLevel::Error, "[SaveManager] Arquivo de save inacessível (não será alterado): "));
  // This warning belongs to the path that backs up and deletes a file, which must not be entered
  // here.
  EXPECT_FALSE(Logged(LogLevel::Warning, "Arquivo de save completamente corrompido"));
  EXPECT_EQ(notice->shown, 0);
  EXPECT_EQ(Bytes("SaveFile.kvq"), before);
  EXPECT_EQ(Entries(), std::vector<std::string>{"SaveFile.kvq"});

  package().failures().Clear();
  EXPECT_EQ(SaveManager::Load("camera", 4.5f), 7.5f) << "the file was fine all along";
}

}  // namespace
