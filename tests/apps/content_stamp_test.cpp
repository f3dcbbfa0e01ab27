// The content stamp: every change a check could see moves it; an unchanged folder keeps it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content_stamp.h"

namespace {

namespace fs = std::filesystem;

// The tests build a small content tree in the system's temporary folder, change it one step at a
// time and compare the stamp before and after each step. A second test stores a stamp in a data
// folder and matches it against later ones. Both work on real files, since size, time, permissions
// and names are what the changes touch.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class ContentStampTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's tree; the
    // removal below clears what an earlier process with the same id left.
    root_ = fs::temp_directory_path() / ("content-stamp-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    Write(root_ / "build.json", "{}");
    Write(root_ / "scenes" / "a.scene.json", "{\"a\": 1}");
    Write(root_ / "ui" / "deep" / "b.asset.json", "{\"b\": 2}");
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the loop link made by the
  // last change does no harm here.
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(ContentStampTest, EveryChangeUnderTheFolderMovesTheStampAndNothingElseDoes) {
  const fs::path deep = root_ / "ui" / "deep" / "b.asset.json";
  // The changes build on each other and run in this order. Each isolates one property: the time
  // step leaves size and text alone, and the permission step leaves the time alone too. The link
  // points back at the root, so a walk that followed it would go round.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"edited, other size", [&] { Write(deep, "{\"b\": 22}"); }},
      {"edited, same size, new time",
       [&] { fs::last_write_time(deep, fs::last_write_time(deep) + std::chrono::seconds(5)); }},
      {"permissions", [&] { fs::permissions(deep, fs::perms::owner_exec, fs::perm_options::add); }},
      {"file added deep", [&] { Write(root_ / "ui" / "deep" / "c.asset.json", "{}"); }},
      {"file renamed", [&] { fs::rename(root_ / "scenes" / "a.scene.json", root_ / "scenes" / "z.scene.json"); }},
      {"empty folder added", [&] { fs::create_directories(root_ / "levels"); }},
      {"link added", [&] { fs::create_directory_symlink(root_, root_ / "ui" / "loop"); }},
  };
  for (const auto& [what, change] : changes) {
    const std::string before = wheelchair::ContentStampOf(root_);
    // A second stamp with nothing changed has to be equal; otherwise the difference after the
    // change would prove nothing.
    EXPECT_EQ(wheelchair::ContentStampOf(root_), before) << "unchanged, before: " << what;
    change();
    const std::string after = wheelchair::ContentStampOf(root_);
    EXPECT_NE(after, before) << what;
    EXPECT_EQ(after.size(), 16u);
  }
}

TEST_F(ContentStampTest, AStoredStampMatchesOnlyItself) {
  const fs::path data = root_ / "data";
  fs::create_directories(data);
  // Only the scenes folder is stamped, so storing the stamp in the data folder beside it cannot
  // move it.
  const std::string stamp = wheelchair::ContentStampOf(root_ / "scenes");
  // The data folder exists but holds no stamp yet, and that counts as no match.
  EXPECT_FALSE(wheelchair::ContentStampMatches(data, stamp));
  wheelchair::StoreContentStamp(data, stamp);
  EXPECT_TRUE(wheelchair::ContentStampMatches(data, stamp));
  Write(root_ / "scenes" / "new.scene.json", "{}");
  EXPECT_FALSE(wheelchair::ContentStampMatches(data, wheelchair::ContentStampOf(root_ / "scenes")));
}

}  // namespace
