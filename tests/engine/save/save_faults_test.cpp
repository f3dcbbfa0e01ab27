// The package under faults: a write failed or stopped at each of its disk steps, files that
// cannot be read, hostile contents, links where its temporary files go, other programs changing
// a file, and backups that never replace one another.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/file_read.h"
#include "engine/save/data_folder.h"
#include "engine/save/save_package.h"
#include "file_bytes.h"

namespace engine::save {
namespace {

using save_test::FolderEntries;
using save_test::operator/;
using save_test::ReadBytes;
using save_test::TempFolder;
using save_test::WriteBytes;

constexpr const char* kFile = "TenLevelsScores.kvq";

// Creates a settings value only; two packages made from the same folder work on the same files,
// which the tests use to read back through a fresh one.
SaveSettings SettingsIn(const std::filesystem::path& folder) {
  return SaveSettings{folder, "SaveFile.kvq", "Preferences.json", {}};
}

// The old state of the file, and the new one a batch writes over it.
SaveBatch OldValues() {
  SaveBatch batch;
  // Values 0 to 5 under key0 to key5. NewValues reuses these keys with 100 to 105 and adds one
  // more, so any mix of the two batches shows up as a third state.
  for (int i = 0; i < 6; ++i) (void)batch.Add("key" + std::to_string(i), std::int32_t{i});
  return batch;
}
SaveBatch NewValues() {
  SaveBatch batch;
  for (int i = 0; i < 6; ++i) (void)batch.Add("key" + std::to_string(i), std::int32_t{100 + i});
  (void)batch.Add("added", std::string("new"));
  return batch;
}

// The file's keys and int values as a fresh package reads them: "key0=0,key1=1,...".
std::string StateOf(const std::filesystem::path& folder) {
  // A new package has nothing remembered from the one under test, so the answer comes from the
  // disk.
  SavePackage fresh(SettingsIn(folder));
  const Result<std::vector<std::string>> keys = fresh.ListKeys(kFile);
  // This text equals neither the old nor the new state, so an unreadable file fails the
  // comparisons in the caller and shows its reason.
  if (!keys) return "unreadable: " + keys.message();
  std::string state;
  for (const std::string& key : keys.value()) {
    const Result<StoredValue> raw = fresh.LoadRaw(key, kFile);
    state += key + "=" + (raw ? raw.value().value.get().dump() : "?") + ",";
  }
  return state;
}

std::vector<std::string> Temporaries(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const std::string& name : FolderEntries(folder)) {
    // FolderEntries lists hidden names too, which matters because the temporary files start with a
    // dot.
    if (name.ends_with(".writing")) found.push_back(name);
  }
  return found;
}

TEST(SaveFaults, AWriteStoppedOrFailedAtAnyStepLeavesTheOldFileOrTheNewNeverAMix) {
  TempFolder root;
  const std::filesystem::path folder = root / "data";
  ASSERT_TRUE(SavePackage(SettingsIn(folder)).Save(OldValues(), kFile).ok());
  const std::string oldBytes = ReadBytes(folder / kFile);
  const std::string oldState = StateOf(folder);

  // Counted once: a write in small pieces, so the bytes take several steps.
  int steps = 0;
  std::string newState;
  {
    SavePackage counting(SettingsIn(folder));
    // Pieces of 64 bytes split the batch over several writes, so a failure can also fall between
    // two parts of the content. The loop below must use the same size, or the step numbers counted
    // here would not fit.
    counting.failures().writeChunkBytes = 64;
    ASSERT_TRUE(counting.Save(NewValues(), kFile).ok());
    steps = counting.failures().writeStepsTaken;
    newState = StateOf(folder);
  }
  ASSERT_GE(steps, 6) << "open, several writes, sync, rename, folder sync";
  // If both states were equal, the checks in the loop could not tell which file is in place.
  ASSERT_NE(oldState, newState);

  // The first pass makes a step fail while the program goes on, the second halts at that step as a
  // crash would.
  for (const bool stop : {false, true}) {
    for (int step = 0; step < steps; ++step) {
      SCOPED_TRACE((stop ? "stopped at step " : "failed at step ") + std::to_string(step));
      // The old file is put back directly, not through a package, and each round makes its own
      // package so that its injected failures start afresh.
      WriteBytes(folder / kFile, oldBytes);
      {
        SavePackage package(SettingsIn(folder));
        package.failures().writeChunkBytes = 64;
        package.failures().failAtWriteStep = step;
        package.failures().failError = ENOSPC;
        package.failures().stopAtFailure = stop;
        const Status saved = package.Save(NewValues(), kFile);
        // Only the folder's flush comes after the new file is in place, and it is best effort.
        const bool last = step == steps - 1;
        // With N steps, 0 to N-2 report a failure in both passes. At N-1 the failed pass still
        // succeeds, while the stopped one reports an error although the new file is already in
        // place.
        EXPECT_EQ(saved.ok(), last && !stop) << saved.message();
        if (stop) {
          // A stopped package refuses later calls as well, so it cannot clean up. That is why
          // temporary files are only checked for in the other branch.
          EXPECT_FALSE(package.ListKeys(kFile).ok()) << "after a crash nothing else happens";
        } else {
          if (!saved.ok()) {
            EXPECT_NE(saved.message().find("No space left on device"), std::string::npos);
          }
          EXPECT_TRUE(Temporaries(folder).empty()) << "a failed write cleans up after itself";
        }
      }
      // Read after the package is gone, as the next start of the program would find the folder.
      const std::string state = StateOf(folder);
      EXPECT_TRUE(state == oldState || state == newState) << state;
      EXPECT_EQ(state == newState, step == steps - 1) << "the rename is the moment the new file takes over";
      // What a crash leaves behind is removed at the next start.
      ASSERT_TRUE(PrepareDataFolder(folder).ok());
      EXPECT_TRUE(Temporaries(folder).empty());
    }
  }
}

TEST(SaveFaults, FilesThatCannotBeReadAreNeverDamagedNorReplaced) {
  TempFolder root;
  const std::filesystem::path folder = root / "data";
  SavePackage package(SettingsIn(folder));
  ASSERT_TRUE(package.Save(OldValues(), kFile).ok());
  const std::string bytes = ReadBytes(folder / kFile);

  package.failures().unopenableFiles.insert(kFile);
  FileHealth health = package.Inspect(kFile);
  // Unreachable is kept apart from Damaged: nothing is known about the content, so no call may
  // treat it as lost. Each of the writing calls below must refuse, and the bytes are compared at
  // the end.
  EXPECT_EQ(health.state, FileState::Unreachable);
  EXPECT_EQ(health.message, "'TenLevelsScores.kvq' cannot be opened: Permission denied (injected failure)");
  EXPECT_FALSE(package.ListKeys(kFile).ok());
  EXPECT_FALSE(package.Save("key0", 7, kFile).ok());
  EXPECT_FALSE(package.ReplaceFile(kFile, NewValues()).ok());
  EXPECT_FALSE(package.BackUp(kFile).status.ok());
  EXPECT_EQ(ReadBytes(folder / kFile), bytes);
  package.failures().Clear();

  // Not regular files: read as nothing, without blocking on a FIFO or reading a device for ever.
  ASSERT_EQ(::mkfifo((folder / "Fifo.kvq").c_str(), 0644), 0);
  std::filesystem::create_directory(folder / "Folder.kvq");
  std::filesystem::create_symlink("/dev/zero", folder / "Zero.kvq");
  for (const char* name : {"Fifo.kvq", "Folder.kvq", "Zero.kvq"}) {
    SCOPED_TRACE(name);
    health = package.Inspect(name);
    EXPECT_EQ(health.state, FileState::Unreachable);
    EXPECT_NE(health.message.find("is not a regular file"), std::string::npos) << health.message;
    EXPECT_FALSE(package.Load<std::int32_t>("key0", name).ok());
    EXPECT_FALSE(package.Save("key0", 1, name).ok());
    EXPECT_FALSE(package.DeleteFile(name).ok());
  }
  // DeleteFile refused these as well, so all three are still there. is_symlink looks at the link
  // itself, not at the device it points to.
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "Fifo.kvq"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Folder.kvq"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "Zero.kvq"));
}

TEST(SaveFaults, HostileValuesAreUnreadableKeysAndTheRestOfTheFileReads) {
  TempFolder root;
  const std::filesystem::path folder = root / "data";
  std::filesystem::create_directories(folder);
  // A value nested 100,000 deep, a 5,000-deep array under a key nobody asks for, a number beyond
  // the double range, and a good key.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string array = std::string(5000, '[') + "1" + std::string(5000, ']');
  // 1e400 is valid JSON but beyond the largest double, about 1.8e308. The "unknown" value is a
  // bare array with no type, which is still listed as a key.
  const std::string text = "{\"deep\": {\"type\": \"intList\", \"value\": " + deep + "}, \"unknown\": " + array +
                           ", \"huge\": {\"type\": \"float\", \"value\": 1e400}, \"good\": {\"type\": \"int\", \"value\": 3}}";
  WriteBytes(folder / kFile, text);

  const auto start = std::chrono::steady_clock::now();
  SavePackage package(SettingsIn(folder));
  // The file as a whole counts as readable; the faults show only when the keys are loaded. The
  // keys come back sorted, not in file order.
  EXPECT_EQ(package.Inspect(kFile).state, FileState::Readable);
  EXPECT_EQ(package.ListKeys(kFile).value(), (std::vector<std::string>{"deep", "good", "huge", "unknown"}));
  EXPECT_EQ(package.LoadRaw("deep", kFile).message(),
            "Key 'deep' in 'TenLevelsScores.kvq' is damaged: nested deeper than 32 levels");
  EXPECT_NE(package.LoadRaw("huge", kFile).message().find("beyond the double range"), std::string::npos);
  EXPECT_EQ(package.Load<std::int32_t>("good", kFile).value(), 3);

  // A write keeps what it cannot read as it was, and nothing grows.
  ASSERT_TRUE(package.Save("good", 4, kFile).ok());
  const std::string written = ReadBytes(folder / kFile);
  // Writing the nested array with indentation would add millions of spaces, so the allowance of
  // 200 bytes catches any reformatting of the parts that are carried over.
  EXPECT_LT(written.size(), text.size() + 200);
  EXPECT_NE(written.find(array), std::string::npos);
  EXPECT_EQ(SavePackage(SettingsIn(folder)).Load<std::int32_t>("good", kFile).value(), 4);
  ASSERT_TRUE(package.DeleteKey("deep", kFile).ok());
  EXPECT_FALSE(package.KeyExists("deep", kFile).value());
  // Covers the load, the rewrite and the delete together; the bound is wide and meant to catch
  // work that grows with the square of the depth.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  // A file past the size limit is damaged as a whole.
  WriteBytes(folder / "Big.kvq", "{\"a\": \"" + std::string(9 * 1024 * 1024, 'x') + "\"}");
  // Nine MiB in one well-formed string, so the size alone makes the file damaged.
  const FileHealth big = package.Inspect("Big.kvq");
  EXPECT_EQ(big.state, FileState::Damaged);
  EXPECT_EQ(big.message, "File 'Big.kvq' is damaged: it is larger than 8 MiB");
}

TEST(SaveFaults, WritesNeverGoThroughALinkWhereTheirTemporaryFileGoes) {
  TempFolder root;
  const std::filesystem::path folder = root / "data";
  SavePackage package(SettingsIn(folder));
  ASSERT_TRUE(package.Save("a", 1, kFile).ok());
  const std::string bytes = ReadBytes(folder / kFile);
  WriteBytes(root / "victim.txt", "keep me");
  // Every name this process's next writes could pick, and the fixed name of earlier versions.
  std::filesystem::create_symlink(root / "victim.txt", folder / ".TenLevelsScores.kvq.writing");
  // The range has to reach past the number the next save takes, including numbers used by earlier
  // saves in this process; otherwise the save would find a free name and succeed.
  for (int n = 0; n < 3000; ++n) {
    const std::string name = ".TenLevelsScores.kvq." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".writing";
    std::filesystem::create_symlink(root / "victim.txt", folder / name);
  }
  const Status saved = package.Save("a", 2, kFile);
  EXPECT_FALSE(saved.ok());
  // This is the system's text for EEXIST: creating the temporary file must fail on an existing
  // name, even a link, instead of opening its target.
  EXPECT_NE(saved.message().find("File exists"), std::string::npos) << saved.message();
  EXPECT_EQ(ReadBytes(root / "victim.txt"), "keep me");
  EXPECT_EQ(ReadBytes(folder / kFile), bytes);
}

TEST(SaveFaults, AChangeByAnotherProgramIsNoticed) {
  TempFolder root;
  const std::filesystem::path folder = root / "data";
  SavePackage package(SettingsIn(folder));
  ASSERT_TRUE(package.Save("a", 1, kFile).ok());
  EXPECT_EQ(package.Load<std::int32_t>("a", kFile).value(), 1);

  // Replaced by a rename, as careful programs write.
  SavePackage other(SettingsIn(folder));
  // The values 1, 22 and 333 each have one digit more, so the file's size changes with every write
  // even if two of them fall within one clock tick.
  ASSERT_TRUE(other.Save("a", 22, kFile).ok());
  EXPECT_EQ(package.Load<std::int32_t>("a", kFile).value(), 22);
  // Rewritten in place.
  WriteBytes(folder / kFile, R"({"a": {"type": "int", "value": 333}, "b": {"type": "bool", "value": true}})");
  EXPECT_EQ(package.Load<std::int32_t>("a", kFile).value(), 333);
  EXPECT_EQ(package.ListKeys(kFile).value(), (std::vector<std::string>{"a", "b"}));
  // Made unreadable, then removed.
  ASSERT_EQ(::chmod((folder / kFile).c_str(), 0), 0);
  // Root can read the file whatever its mode says, so the check would fail there.
  if (::geteuid() != 0) {
    EXPECT_EQ(package.Inspect(kFile).state, FileState::Unreachable);
  }
  // Removing needs rights on the folder, not on the file, so it works with mode 0. A missing file
  // then answers that the key does not exist, which is not an error.
  std::filesystem::remove(folder / kFile);
  EXPECT_FALSE(package.KeyExists("a", kFile).value());
}

TEST(SaveFaults, SavingWhatTheFileAlreadyHoldsWritesNothing) {
  TempFolder root;
  SavePackage package(SettingsIn(root / "data"));
  ASSERT_TRUE(package.Save(OldValues(), kFile).ok());
  // A save renames a new file into place, which changes the inode, so an unchanged inode means
  // that no replacement took place.
  const auto inode = [&] { return LookUpFile(root / "data" / kFile).stamp.inode; };
  const std::uint64_t before = inode();
  package.failures().failingWrites[kFile] = FailureInjection::kAlways;
  // Every write to this file now fails, so success is only possible if none is attempted. The two
  // saves with real changes at the end do attempt one and fail.
  EXPECT_TRUE(package.Save(OldValues(), kFile).ok());
  EXPECT_TRUE(package.Save("key1", std::int32_t{1}, kFile).ok());
  EXPECT_EQ(inode(), before) << "a write would have replaced the file";
  EXPECT_FALSE(package.Save("key1", std::int32_t{2}, kFile).ok());
  EXPECT_FALSE(package.Save("key1", 1.0f, kFile).ok()) << "the same number as another type is a change";
}

TEST(SaveFaults, BackupsNeverReplaceOneAnotherAndTheNewestFiveStay) {
  TempFolder root;
  const std::filesystem::path folder = root / "data";
  SavePackage package(SettingsIn(folder));
  // A folder already holds the plain .bak name, so the numbering starts at .bak.1.
  std::filesystem::create_directories(folder / "TenLevelsScores.kvq.bak");  // a name in use: skipped
  std::vector<std::string> names;
  // Seven backups with room for five: rounds 0 to 6 make .bak.1 to .bak.7, and each holds its own
  // round number, so an overwritten backup would show.
  for (int i = 0; i < 7; ++i) {
    WriteBytes(folder / kFile, "damage " + std::to_string(i));
    const BackupResult backup = package.BackUp(kFile);
    ASSERT_TRUE(backup.status.ok()) << backup.status.message();
    names.push_back(backup.name);
  }
  EXPECT_EQ(names.front(), "TenLevelsScores.kvq.bak.1");
  EXPECT_EQ(names.back(), "TenLevelsScores.kvq.bak.7");
  // Indexes 2 to 6 are .bak.3 to .bak.7, the five that stay; .bak.1 and .bak.2 are gone.
  for (int i = 2; i < 7; ++i) {
    EXPECT_EQ(ReadBytes(folder / names[static_cast<size_t>(i)]), "damage " + std::to_string(i));
  }
  EXPECT_FALSE(std::filesystem::exists(folder / names[0]));
  EXPECT_FALSE(std::filesystem::exists(folder / names[1]));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "TenLevelsScores.kvq.bak")) << "only files are removed";

  // On a full disk the backup fails and nothing is removed.
  package.failures().diskFull = true;
  const BackupResult full = package.BackUp(kFile);
  EXPECT_FALSE(full.status.ok());
  // The name is reported even though the copy failed. The oldest remaining backup, .bak.3, is
  // still there, so older ones may only be removed once the new one is complete.
  EXPECT_EQ(full.name, "TenLevelsScores.kvq.bak.8");
  EXPECT_TRUE(std::filesystem::exists(folder / names[2]));
}

TEST(SaveFaults, TheDataFolderMustBeAWritableFolder) {
  TempFolder root;
  // Both levels are missing and get created in one call.
  EXPECT_TRUE(PrepareDataFolder(root / "new" / "data").ok());
  EXPECT_TRUE(std::filesystem::is_directory(root / "new" / "data"));
  WriteBytes(root / "file", "x");
  EXPECT_EQ(PrepareDataFolder(root / "file").message(),
            "the data folder '" + (root / "file").string() + "' is not a folder (it is a file)");
  // The message names what is in the way, so a device reads differently from a plain file.
  EXPECT_EQ(PrepareDataFolder("/dev/null").message(), "the data folder '/dev/null' is not a folder (it is a device)");
  // A path below a plain file cannot be created, and this must come back as a failed status.
  EXPECT_FALSE(PrepareDataFolder(root / "file" / "below").ok());
}

}  // namespace
}  // namespace engine::save
