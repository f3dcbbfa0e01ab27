/*
 * Exercises a store of named integers kept in one JSON file. Changes stay in memory until Save, so
 * the tests write through one instance and read through a second one on the same folder to see
 * what reached the disk. Write failures are injected by file name or for any file, and damaged
 * files are written by hand before the store is opened. The last test reaches the same store
 * through a save package, which passes on its own folder, file name and injected failures.
 */
#include "engine/save/preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/save_package.h"
#include "file_bytes.h"

namespace engine::save {
namespace {

using save_test::FolderEntries;
using save_test::operator/;
using save_test::ReadBytes;
using save_test::TempFolder;
using save_test::WriteBytes;

TEST(IntPreferences, PersistAcrossTwoStoreInstances) {
  TempFolder folder;
  {
    IntPreferences first(folder / "data", "Preferences.json");
    EXPECT_TRUE(first.loadStatus().ok());
    EXPECT_FALSE(first.HasKey("The First Run"));
    EXPECT_EQ(first.GetInt("The First Run"), 0);
    EXPECT_EQ(first.GetInt("Quality Level", 2), 2);
    EXPECT_TRUE(first.SetInt("The First Run", 1));
    EXPECT_TRUE(first.SetInt("vSync", 2));
    // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // literal. It guards the lower end of the range through the JSON round trip.
    EXPECT_TRUE(first.SetInt("OriginalX", -2147483647 - 1));
    EXPECT_TRUE(first.SetInt("Display FPS", 1));
    // Set and deleted before the same Save, so the key must not reach the file at all.
    first.DeleteKey("Display FPS");
    ASSERT_TRUE(first.Save().ok());
    EXPECT_TRUE(first.SetInt("Not saved", 5));  // stays in memory only
  }
  IntPreferences second(folder / "data", "Preferences.json");
  ASSERT_TRUE(second.loadStatus().ok()) << second.loadStatus().message();
  EXPECT_EQ(second.GetInt("The First Run"), 1);
  EXPECT_EQ(second.GetInt("vSync"), 2);
  EXPECT_EQ(second.GetInt("OriginalX"), -2147483647 - 1);
  EXPECT_FALSE(second.HasKey("Display FPS"));
  EXPECT_FALSE(second.HasKey("Not saved"));
  EXPECT_FALSE(second.SetInt("", 1));

  // DeleteAll also needs a Save; the third instance reads the file, not the memory of the second.
  second.DeleteAll();
  ASSERT_TRUE(second.Save().ok());
  IntPreferences third(folder / "data", "Preferences.json");
  EXPECT_FALSE(third.HasKey("The First Run"));
}

TEST(IntPreferences, FailedSaveKeepsTheFileAndTheValuesInMemory) {
  TempFolder folder;
  FailureInjection failures;
  IntPreferences prefs(folder.path(), "Preferences.json", &failures);
  ASSERT_TRUE(prefs.SetInt("HDR", 1));
  ASSERT_TRUE(prefs.Save().ok());
  const std::string before = ReadBytes(folder / "Preferences.json");

  // One failure is armed and the next write uses it up, so the first Save below fails and the
  // repeated one succeeds.
  failures.failingWrites["Preferences.json"] = 1;
  ASSERT_TRUE(prefs.SetInt("HDR", 0));
  EXPECT_FALSE(prefs.Save().ok());
  EXPECT_EQ(ReadBytes(folder / "Preferences.json"), before);
  EXPECT_EQ(prefs.GetInt("HDR"), 0);
  // The change is still pending, so the next save writes it.
  ASSERT_TRUE(prefs.Save().ok());
  // The default of 7 tells a stored 0 from a missing key, which would also read as 0 without it.
  EXPECT_EQ(IntPreferences(folder.path(), "Preferences.json").GetInt("HDR", 7), 0);
}

TEST(IntPreferences, DamagedFileIsKeptAsBackupBeforeItIsReplaced) {
  struct DamageCase {
    const char* what;
    const char* bytes;
    std::vector<std::string> kept;
  };
  // The three kinds of damage differ in what survives: broken text and a non-object keep nothing,
  // while single bad entries are dropped and the good ones stay. 4294967296 is 2^32, an integer
  // but too large for 32 bits.
  const DamageCase cases[] = {
      {"not JSON", "{\"vSync\": 1, \"HD", {}},
      {"not an object", "[1]", {}},
      {"entries that are not integers", R"({"vSync": 1, "HDR": 1.5, "Fog Effect": "on", "Big": 4294967296})", {"vSync"}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    WriteBytes(folder / "Preferences.json", c.bytes);

    IntPreferences prefs(folder.path(), "Preferences.json");
    // The status fails even when some keys were kept, so a caller can tell a partial load from a
    // full one.
    EXPECT_FALSE(prefs.loadStatus().ok());
    EXPECT_FALSE(prefs.loadStatus().message().empty());
    for (const char* key : {"vSync", "HDR", "Fog Effect", "Big"}) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), key) != c.kept.end();
      EXPECT_EQ(prefs.HasKey(key), kept) << key;
    }
    // Reading alone changes nothing on disk.
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Preferences.json"});

    ASSERT_TRUE(prefs.SetInt("Quality Level", 2));
    ASSERT_TRUE(prefs.Save().ok());
    // The backup must hold the damaged bytes exactly, since the Save has just replaced the only
    // other copy.
    EXPECT_EQ(ReadBytes(folder / "Preferences.json.bak"), c.bytes);
    IntPreferences reread(folder.path(), "Preferences.json");
    EXPECT_TRUE(reread.loadStatus().ok()) << reread.loadStatus().message();
    EXPECT_EQ(reread.GetInt("Quality Level"), 2);
  }
}

TEST(IntPreferences, PackageKeepsItsPreferencesInItsDataFolder) {
  TempFolder folder;
  {
    SavePackage package(SaveSettings{folder / "data", "SaveFile.kvq", "Prefs.json", {}});
    ASSERT_TRUE(package.preferences().SetInt("Anti Aliasing", 3));
    package.failures().failingWritesOfAnyFile = 1;
    // The failure was armed on the package, so a failing Save here proves that the preferences
    // share its injection.
    EXPECT_FALSE(package.preferences().Save().ok());
    ASSERT_TRUE(package.preferences().Save().ok());
    EXPECT_EQ(package.preferences().path(), folder / "data" / "Prefs.json");
  }
  SavePackage again(SaveSettings{folder / "data", "SaveFile.kvq", "Prefs.json", {}});
  EXPECT_EQ(again.preferences().GetInt("Anti Aliasing"), 3);
  // Saving preferences must not create the package's main save file.
  EXPECT_FALSE(again.FileExists().value());
}

}  // namespace
}  // namespace engine::save
