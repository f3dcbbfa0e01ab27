/*
 * Checks how the folder for saved data is chosen from three inputs: an explicit folder, the XDG
 * data home and the home folder. The first usable one wins, in that order, and only the last two
 * get an application folder appended. Inputs are passed as arguments, so the cases need no change
 * to the process environment. With nothing usable the result is a failure that carries a message.
 */
#include "engine/save/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine::save {
namespace {

struct FolderCase {
  const char* what;
  const char* explicitFolder;
  const char* xdgDataHome;
  const char* home;
  const char* expected;  // null: a failure
};

TEST(DataFolder, ExplicitFolderThenXdgThenHome) {
  const FolderCase cases[] = {
      {"explicit wins over both", "/games/data", "/xdg", "/home/ana", "/games/data"},
      {"explicit is normalised", "/games//data/./", nullptr, nullptr, "/games/data"},
      {"XDG data home", "", "/xdg", "/home/ana", "/xdg/wheelchair"},
      {"relative XDG data home is ignored", "", "relative/share", "/home/ana", "/home/ana/.local/share/wheelchair"},
      {"empty XDG data home is ignored", "", "", "/home/ana", "/home/ana/.local/share/wheelchair"},
      {"home only", nullptr, nullptr, "/home/ana", "/home/ana/.local/share/wheelchair"},
      {"nothing to go by", "", "", "", nullptr},
      {"nothing at all", nullptr, nullptr, nullptr, nullptr},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A null explicit folder is passed as an empty string, while the other two keep null and empty
    // apart, as an unset variable differs from an empty one.
    const Result<std::filesystem::path> folder =
        ResolveDataFolder(c.explicitFolder != nullptr ? c.explicitFolder : "", c.xdgDataHome, c.home);
    if (c.expected == nullptr) {
      ASSERT_FALSE(folder.ok());
      EXPECT_FALSE(folder.message().empty());
    } else {
      ASSERT_TRUE(folder.ok()) << folder.message();
      EXPECT_EQ(folder.value(), std::filesystem::path(c.expected));
    }
  }
}

TEST(DataFolder, RelativeExplicitFolderIsTakenFromTheWorkingFolder) {
  const Result<std::filesystem::path> folder = ResolveDataFolder("saves/run1", nullptr, "/home/ana");
  ASSERT_TRUE(folder.ok()) << folder.message();
  EXPECT_TRUE(folder.value().is_absolute());
  EXPECT_EQ(folder.value(), std::filesystem::current_path() / "saves" / "run1");
}

}  // namespace
}  // namespace engine::save
