/*
 * Saves, loads and deletes values through a save package in a temporary folder, then compares the
 * returned results and messages with the bytes left on disk. Each test gets its own fixture, with
 * a data folder that does not exist until something writes to it. Trouble is made in two ways: a
 * test overwrites a save file with chosen bytes, or arms a named failure through failures(), which
 * is package state that outlives the call it was set for. Many messages are compared as whole
 * strings, so changing their wording breaks tests. Calls without a file name go to the default
 * file given in the settings.
 */
#include "engine/save/save_package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/save/atomic_file.h"
#include "engine/save/data_folder.h"
#include "file_bytes.h"

namespace engine::save {
namespace {

using save_test::FolderEntries;
using save_test::operator/;
using save_test::ReadBytes;
using save_test::TempFolder;
using save_test::WriteBytes;

// The int8_t base allows -128 to 127. The tests use this range: -3 has no enumerator but must
// round-trip, while 300 must be refused.
enum class Grade : std::int8_t { Null = 0, F = 1, S = 7 };
// This value, 18446744073709551615, is above the signed 64-bit maximum and has no exact double, so
// it comes back unchanged only if it stays an unsigned integer all the way.
enum class Wide : std::uint64_t { Big = std::numeric_limits<std::uint64_t>::max() };

// GoogleTest builds a new fixture for each TEST_F, so files and armed failures never carry over
// from one test to the next.
class SavePackageTest : public ::testing::Test {
 protected:
  SavePackageTest() : package_(SaveSettings{folder_ / "data", "SaveFile.kvq", "Preferences.json", {}}) {}

  // Builds the path without asking the package, so the checks on disk do not depend on the code
  // under test.
  std::filesystem::path FileOf(std::string_view name) const { return folder_ / "data" / name; }

  // A failed ASSERT here returns from this helper alone, so the test goes on to its next value;
  // the trace says which key failed.
  template <class T>
  void ExpectRoundTrip(std::string_view key, const T& value) {
    SCOPED_TRACE(std::string(key));
    ASSERT_TRUE(package_.Save(key, value).ok());
    const Result<T> loaded = package_.Load<T>(key);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    // Exact equality on purpose, floats included. It cannot tell -0.0f from 0.0f, which is why
    // negative zero has its own check with signbit.
    EXPECT_EQ(loaded.value(), value);
  }

  // Must stay declared before package_: members are initialised in declaration order, and the
  // constructor builds the package's settings from this folder.
  TempFolder folder_;
  SavePackage package_;
};

// The values share one file, so each save also has to carry over the entries written before it.
TEST_F(SavePackageTest, EveryTypeRoundTrips) {
  ExpectRoundTrip("bool true", true);
  ExpectRoundTrip("bool false", false);
  ExpectRoundTrip("int zero", std::int32_t{0});
  ExpectRoundTrip("int min", std::numeric_limits<std::int32_t>::min());
  ExpectRoundTrip("int max", std::numeric_limits<std::int32_t>::max());
  ExpectRoundTrip("float tenth", 0.1f);
  ExpectRoundTrip("float camera distance", 4.5f);
  ExpectRoundTrip("float max", std::numeric_limits<float>::max());
  ExpectRoundTrip("float lowest", std::numeric_limits<float>::lowest());
  // The smallest positive float, about 1.4e-45; it would come back as zero if it were rounded away
  // on either trip.
  ExpectRoundTrip("float denormal", std::numeric_limits<float>::denorm_min());
  // 16777217 does not fit a float and rounds to 16777216, so the value saved is 16777213. It is
  // odd and needs all 24 significant bits, so losing a digit in the text would change it.
  ExpectRoundTrip("float odd bits", 16777217.0f - 3.0f);
  ExpectRoundTrip("text empty", std::string());
  // Quotes, the backslash, the newline and the tab need escaping in JSON, and the last character
  // takes four bytes in UTF-8.
  ExpectRoundTrip("text utf8", std::string("pt-BR \"ção\" \\ \n\t 🦽"));
  ExpectRoundTrip("enum", Grade::S);
  ExpectRoundTrip("enum negative", static_cast<Grade>(-3));
  ExpectRoundTrip("enum unsigned 64", Wide::Big);
  ExpectRoundTrip("list empty", std::vector<std::int32_t>{});
  ExpectRoundTrip("list", std::vector<std::int32_t>{3, -1, std::numeric_limits<std::int32_t>::min(), 7, 3});

  // Negative zero keeps its sign.
  ASSERT_TRUE(package_.Save("neg zero", -0.0f).ok());
  // -0.0f == 0.0f is true, so comparing values would not notice a lost sign.
  EXPECT_TRUE(std::signbit(package_.Load<float>("neg zero").value()));

  // Texts from literals and views are texts.
  ASSERT_TRUE(package_.Save("literal", "selectedLocale").ok());
  // A character pointer converts to bool more readily than to std::string in overload resolution;
  // loading as text fails if the literal was stored as a bool.
  EXPECT_EQ(package_.Load<std::string>("literal").value(), "selectedLocale");
  ASSERT_TRUE(package_.Save("view", std::string_view("pt-BR"), "Options.kvq").ok());
  EXPECT_EQ(package_.Load<std::string>("view", "Options.kvq").value(), "pt-BR");

  // A second package over the same folder reads the same values (nothing lived only in memory).
  SavePackage other(SaveSettings{folder_ / "data", "SaveFile.kvq", "Preferences.json", {}});
  EXPECT_EQ(other.Load<float>("float tenth").value(), 0.1f);
  EXPECT_EQ(other.Load<std::vector<std::int32_t>>("list").value().size(), 5u);
}

// Reads the file with a plain JSON parser to pin the layout on disk: one object, with each key
// holding its own object of "type" and "value".
TEST_F(SavePackageTest, FileKeepsTheTypeOfEveryValue) {
  ASSERT_TRUE(package_.Save("i", 3).ok());
  ASSERT_TRUE(package_.Save("f", 3.0f).ok());
  // Widened to double, 0.1f would print as 0.10000000149011612. The search below for 0.1 followed
  // by a line end accepts the short form alone, and also needs the value to end its line.
  ASSERT_TRUE(package_.Save("f tenth", 0.1f).ok());
  ASSERT_TRUE(package_.Save("b", true).ok());
  // On a const Json, operator[] must not be given a missing key, so the saves above are asserted
  // before the entries are read.
  const Json file = Json::parse(ReadBytes(FileOf("SaveFile.kvq")));
  EXPECT_EQ(file["i"], (Json{{"type", "int"}, {"value", 3}}));
  EXPECT_EQ(file["f"]["type"], "float");
  EXPECT_EQ(file["b"]["type"], "bool");
  // Shortest text on disk, exact value when read back.
  EXPECT_NE(ReadBytes(FileOf("SaveFile.kvq")).find("0.1\n"), std::string::npos);

  const Result<StoredValue> raw = package_.LoadRaw("f");
  ASSERT_TRUE(raw.ok()) << raw.message();
  // 3.0f is a whole number, so its value alone could pass for an int; the stored type is what
  // keeps it a float.
  EXPECT_EQ(raw.value().type, ValueType::Float);
}

struct MismatchCase {
  const char* storedAs;
  const char* askedFor;
};

// Each key is spelled like the type stored under it, so one string gives both the key and the type
// in the expected message.
TEST_F(SavePackageTest, ValueStoredAsAnotherTypeIsAFailureThatSaysSo) {
  ASSERT_TRUE(package_.Save("int", 3).ok());
  ASSERT_TRUE(package_.Save("float", 3.0f).ok());
  ASSERT_TRUE(package_.Save("bool", true).ok());
  ASSERT_TRUE(package_.Save("enum", Grade::F).ok());
  ASSERT_TRUE(package_.Save("intList", std::vector<std::int32_t>{1}).ok());
  ASSERT_TRUE(package_.Save("text", "1").ok());

  // For example, Load<float>("int") must say: Key 'int' in 'SaveFile.kvq' is stored as int, not as
  // float.
  const auto expectMismatch = [&](const auto& result, const std::string& stored, const std::string& asked) {
    SCOPED_TRACE(stored + " read as " + asked);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.message(), "Key '" + stored + "' in 'SaveFile.kvq' is stored as " + stored + ", not as " + asked);
  };
  // There is no numeric conversion, even where it would be exact: the int 3 is not handed out as
  // 3.0f, and an enum and an int do not stand in for each other.
  expectMismatch(package_.Load<float>("int"), "int", "float");
  expectMismatch(package_.Load<std::int32_t>("float"), "float", "int");
  expectMismatch(package_.Load<std::int32_t>("bool"), "bool", "int");
  expectMismatch(package_.Load<bool>("int"), "int", "bool");
  expectMismatch(package_.Load<std::int32_t>("enum"), "enum", "int");
  expectMismatch(package_.Load<Grade>("int"), "int", "enum");
  expectMismatch(package_.Load<std::int32_t>("intList"), "intList", "int");
  expectMismatch(package_.Load<std::vector<std::int32_t>>("int"), "int", "intList");
  expectMismatch(package_.Load<std::string>("int"), "int", "text");
}

// Absence is a normal answer for queries and deletes, which succeed. Load fails, because it has no
// value to give.
TEST_F(SavePackageTest, MissingFileAndKeyReadQuietlyAndCreateNothing) {
  EXPECT_FALSE(package_.FileExists().value());
  EXPECT_FALSE(package_.KeyExists("k").value());
  EXPECT_TRUE(package_.ListKeys().value().empty());
  EXPECT_TRUE(package_.DeleteKey("k").ok());
  EXPECT_TRUE(package_.DeleteFile().ok());
  const Result<std::int32_t> missing = package_.Load<std::int32_t>("k");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.message(), "Key 'k' not found in 'SaveFile.kvq'");
  // Not even the data folder: it is made by the first write.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "data"));

  ASSERT_TRUE(package_.Save("k", 1).ok());
  EXPECT_TRUE(package_.FileExists().value());
  // The exact listing also shows that the write left no temporary file beside the save.
  EXPECT_EQ(FolderEntries(folder_ / "data"), std::vector<std::string>{"SaveFile.kvq"});
  // A missing key and a missing file give the same wording, so the message does not tell them
  // apart.
  const Result<std::int32_t> other = package_.Load<std::int32_t>("other");
  ASSERT_FALSE(other.ok());
  EXPECT_EQ(other.message(), "Key 'other' not found in 'SaveFile.kvq'");
}

TEST_F(SavePackageTest, DefaultAndNamedFilesAreSeparate) {
  // Shares the fixture's folder but has another default file, so calls without a name must land in
  // Custom.kvq.
  SavePackage custom(SaveSettings{folder_ / "data", "Custom.kvq", "Preferences.json", {}});
  ASSERT_TRUE(custom.Save("k", 1).ok());
  ASSERT_TRUE(custom.Save("k", 2, "TenLevelsScores.kvq").ok());
  ASSERT_TRUE(custom.Save("other", false, "TenLevelsScores.kvq").ok());
  EXPECT_EQ(custom.Load<std::int32_t>("k").value(), 1);
  EXPECT_EQ(custom.Load<std::int32_t>("k", "TenLevelsScores.kvq").value(), 2);
  EXPECT_EQ(custom.ListKeys().value(), std::vector<std::string>{"k"});
  EXPECT_EQ(custom.ListKeys("TenLevelsScores.kvq").value(), (std::vector<std::string>{"k", "other"}));
  EXPECT_TRUE(std::filesystem::exists(FileOf("Custom.kvq")));

  // Saving replaces a key's value and type; deleting removes only that key.
  ASSERT_TRUE(custom.Save("k", 2.5f, "TenLevelsScores.kvq").ok());
  // The key held the int 2 before. This load would fail as a type mismatch if the save had
  // replaced the value and kept the old type.
  EXPECT_EQ(custom.Load<float>("k", "TenLevelsScores.kvq").value(), 2.5f);
  ASSERT_TRUE(custom.DeleteKey("k", "TenLevelsScores.kvq").ok());
  EXPECT_FALSE(custom.KeyExists("k", "TenLevelsScores.kvq").value());
  EXPECT_TRUE(custom.KeyExists("other", "TenLevelsScores.kvq").value());
  EXPECT_TRUE(custom.KeyExists("k").value());
}

TEST_F(SavePackageTest, DamagedFileFailsTheKeyListAndIsLeftAsItWas) {
  ASSERT_TRUE(package_.Save("a", 1).ok());
  ASSERT_TRUE(package_.Save("b", std::vector<std::int32_t>{1, 2, 3}).ok());
  const std::string whole = ReadBytes(FileOf("SaveFile.kvq"));
  ASSERT_TRUE(package_.Save("kept", 5, "Options.kvq").ok());
  const std::string options = ReadBytes(FileOf("Options.kvq"));

  // The message pointers are not owned, so the strings behind them must outlive the table; that is
  // why truncated is a named variable.
  struct DamageCase {
    const char* what;
    std::string bytes;
    const char* message;
  };
  // Cut in the middle, the file reads up to its end: the fault is on its last line.
  const std::string half = whole.substr(0, whole.size() / 2);
  const std::string halfAt = std::to_string(1 + std::count(half.begin(), half.end(), '\n'));
  const std::string truncated = "File 'SaveFile.kvq' is damaged: it is not valid JSON (line " + halfAt + ")";
  // An empty file is damaged, unlike a missing one, which lists no keys. The last two cases are
  // valid JSON of the wrong shape, so their message has no line number.
  const DamageCase cases[] = {
      {"truncated", half, truncated.c_str()},
      {"empty", "", "File 'SaveFile.kvq' is damaged: it is not valid JSON (line 1)"},
      {"not JSON", "\x01\x02 garbage", "File 'SaveFile.kvq' is damaged: it is not valid JSON (line 1)"},
      {"array at the top", "[1, 2]", "File 'SaveFile.kvq' is damaged: its top level is not an object"},
      {"number at the top", "3", "File 'SaveFile.kvq' is damaged: its top level is not an object"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The same package object wrote this file earlier, so the checks below pass only if it reads
    // the disk again instead of trusting remembered contents.
    WriteBytes(FileOf("SaveFile.kvq"), c.bytes);

    const auto keys = package_.ListKeys();
    ASSERT_FALSE(keys.ok());
    EXPECT_EQ(keys.message(), c.message);
    // A failure and not false: with an unreadable file nobody can say whether the key is there,
    // and false would invite a caller to write over it.
    EXPECT_FALSE(package_.KeyExists("a").ok());
    EXPECT_FALSE(package_.Load<std::int32_t>("a").ok());
    EXPECT_FALSE(package_.LoadRaw("a").ok());
    // Writes refuse to replace what they cannot read.
    EXPECT_EQ(package_.Save("a", 2).message(), c.message);
    EXPECT_FALSE(package_.DeleteKey("a").ok());
    // The file-level operations still work on it.
    EXPECT_TRUE(package_.FileExists().value());
    // Copying works on bytes without parsing them, so a damaged file can still be set aside. From
    // the second case on, the copy replaces an existing one.
    ASSERT_TRUE(package_.CopyFile("SaveFile.kvq", "SaveFile.kvq.bak").ok());
    EXPECT_EQ(ReadBytes(FileOf("SaveFile.kvq.bak")), c.bytes);

    EXPECT_EQ(ReadBytes(FileOf("SaveFile.kvq")), c.bytes);
    EXPECT_EQ(ReadBytes(FileOf("Options.kvq")), options);
    EXPECT_EQ(package_.Load<std::int32_t>("kept", "Options.kvq").value(), 5);
  }
  // Deleting needs no readable contents either, which leaves a way out of a damaged file.
  ASSERT_TRUE(package_.DeleteFile().ok());
  EXPECT_FALSE(package_.FileExists().value());
}

TEST_F(SavePackageTest, DamagedEntryFailsOnlyItsOwnKey) {
  // Nothing has been saved yet, so the data folder has to be made by hand before the file is
  // written.
  std::filesystem::create_directories(folder_ / "data");
  // The file is valid JSON with an object on top, so the trouble stays within single entries.
  // 99999999999 is over the int32_t limit of 2147483647, and 1e39 is over the largest float, about
  // 3.4e38.
  const std::string bytes = R"({
    "good": {"type": "int", "value": 1},
    "bare number": 5,
    "fraction as int": {"type": "int", "value": 1.5},
    "int out of range": {"type": "int", "value": 99999999999},
    "unknown type": {"type": "double", "value": 1},
    "no value": {"type": "bool"},
    "float too big": {"type": "float", "value": 1e39},
    "list with text": {"type": "intList", "value": [1, "2"]},
    "record not object": {"type": "record", "value": [1]},
    "enum out of range": {"type": "enum", "value": 300}
  })";
  WriteBytes(FileOf("SaveFile.kvq"), bytes);

  const auto keys = package_.ListKeys();
  ASSERT_TRUE(keys.ok()) << keys.message();
  // Damaged entries are listed too, so a listed key is no promise that its value loads.
  EXPECT_EQ(keys.value().size(), 10u);
  EXPECT_EQ(package_.Load<std::int32_t>("good").value(), 1);
  for (const char* key : {"bare number", "fraction as int", "int out of range", "unknown type", "no value",
                          "float too big", "list with text", "record not object"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(package_.KeyExists(key).value());
    const Result<StoredValue> raw = package_.LoadRaw(key);
    ASSERT_FALSE(raw.ok());
    // rfind with position 0 is a starts-with test. The reason after the prefix differs from entry
    // to entry and is not compared.
    EXPECT_EQ(raw.message().rfind("Key '" + std::string(key) + "' in 'SaveFile.kvq' is damaged: ", 0), 0u)
        << raw.message();
  }
  // A number the enumeration's type cannot hold.
  const Result<Grade> grade = package_.Load<Grade>("enum out of range");
  // A plain cast to int8_t would usually turn 300 into 44, a wrong value that looks fine, so the
  // range has to be checked against the type asked for.
  ASSERT_FALSE(grade.ok());
  EXPECT_EQ(grade.message(), "Key 'enum out of range' in 'SaveFile.kvq' is damaged: enumeration value 300 is out of range");
  EXPECT_EQ(ReadBytes(FileOf("SaveFile.kvq")), bytes);

  // Writing another key keeps the damaged entries as they were, for a repair to decide on.
  ASSERT_TRUE(package_.Save("new", true).ok());
  EXPECT_EQ(package_.ListKeys().value().size(), 11u);
  EXPECT_FALSE(package_.LoadRaw("fraction as int").ok());
  // Removing a key does not need its value to be readable, so a damaged entry can be dropped on
  // its own.
  ASSERT_TRUE(package_.DeleteKey("fraction as int").ok());
  EXPECT_FALSE(package_.KeyExists("fraction as int").value());
}

TEST_F(SavePackageTest, FailedWriteLeavesTheOldFileByteForByte) {
  ASSERT_TRUE(package_.Save("a", 1).ok());
  ASSERT_TRUE(package_.Save("b", 0.5f).ok());
  const std::string before = ReadBytes(FileOf("SaveFile.kvq"));

  // Failures are armed per file name, and this one stays until the entry is overwritten below.
  package_.failures().failingWrites["SaveFile.kvq"] = FailureInjection::kAlways;
  const Status failed = package_.Save("a", 2);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.message(), "Could not write 'SaveFile.kvq': injected write failure");
  // Deleting a key rewrites the file, so the same armed failure stops it.
  EXPECT_FALSE(package_.DeleteKey("b").ok());
  EXPECT_FALSE(package_.CopyFile("SaveFile.kvq.bak", "SaveFile.kvq").ok());
  EXPECT_EQ(ReadBytes(FileOf("SaveFile.kvq")), before);
  // No temporary file is left behind, and the other files are writable.
  EXPECT_EQ(FolderEntries(folder_ / "data"), std::vector<std::string>{"SaveFile.kvq"});
  EXPECT_TRUE(package_.Save("a", 2, "Options.kvq").ok());
  EXPECT_EQ(package_.Load<std::int32_t>("a").value(), 1);

  // Counted failures: the next write fails, the one after succeeds.
  package_.failures().failingWrites["SaveFile.kvq"] = 1;
  EXPECT_FALSE(package_.Save("a", 3).ok());
  // The failed save used up the single armed failure, so this one goes through without anything
  // being cleared.
  EXPECT_TRUE(package_.Save("a", 4).ok());
  EXPECT_EQ(package_.Load<std::int32_t>("a").value(), 4);

  // Failing writes of any file come first.
  package_.failures().failingWritesOfAnyFile = 2;
  // This count is shared by the whole package: the save to Options.kvq takes it from 2 to 1, the
  // first to Other.kvq from 1 to 0, and the third save succeeds.
  EXPECT_FALSE(package_.Save("x", 1, "Options.kvq").ok());
  EXPECT_FALSE(package_.Save("x", 1, "Other.kvq").ok());
  EXPECT_TRUE(package_.Save("x", 1, "Other.kvq").ok());
}

TEST_F(SavePackageTest, LeftoverTemporaryFilesFromACrashAreHarmlessAndRemovedAtStart) {
  ASSERT_TRUE(package_.Save("a", 1).ok());
  // One of an earlier version, one of a process that is gone, one of a process still running.
  const std::string half = "{\"a\": {\"type\": \"int\", \"val";
  // This name has no process number, so there is no owner to look for and it must be removed.
  WriteBytes(FileOf(".SaveFile.kvq.writing"), half);
  // The number before the dash is the process id. This one is above what Linux hands out, so it
  // stands for a process that is gone.
  WriteBytes(FileOf(".SaveFile.kvq.999999999-0.writing"), half);
  // Process 1 runs for as long as a Unix-like system is up, so this file counts as still being
  // written.
  WriteBytes(FileOf(".SaveFile.kvq.1-0.writing"), half);
  EXPECT_EQ(package_.Load<std::int32_t>("a").value(), 1);
  ASSERT_TRUE(package_.Save("a", 2).ok());
  EXPECT_EQ(package_.Load<std::int32_t>("a").value(), 2);

  ASSERT_TRUE(PrepareDataFolder(folder_ / "data").ok());
  // The file of the running process must stay, since removing it could break a write in progress.
  EXPECT_EQ(FolderEntries(folder_ / "data"), (std::vector<std::string>{".SaveFile.kvq.1-0.writing", "SaveFile.kvq"}));
}

TEST_F(SavePackageTest, InjectedUnreadableKeyListAndValue) {
  ASSERT_TRUE(package_.Save("a", 1, "TenLevelsScores.kvq").ok());
  ASSERT_TRUE(package_.Save("b", 2, "TenLevelsScores.kvq").ok());
  const std::string before = ReadBytes(FileOf("TenLevelsScores.kvq"));

  // Keyed by file and key together, so b in the same file still loads, and a still exists and is
  // listed.
  package_.failures().unreadableValues.insert({"TenLevelsScores.kvq", "a"});
  EXPECT_EQ(package_.Load<std::int32_t>("a", "TenLevelsScores.kvq").message(),
            "Key 'a' in 'TenLevelsScores.kvq' is unreadable (injected failure)");
  EXPECT_TRUE(package_.KeyExists("a", "TenLevelsScores.kvq").value());
  EXPECT_EQ(package_.Load<std::int32_t>("b", "TenLevelsScores.kvq").value(), 2);
  EXPECT_EQ(package_.ListKeys("TenLevelsScores.kvq").value().size(), 2u);

  // Wider than an unreadable value: it blocks each operation that needs the file's entries,
  // including loading b, which has no failure of its own.
  package_.failures().unreadableKeyLists.insert("TenLevelsScores.kvq");
  const auto keys = package_.ListKeys("TenLevelsScores.kvq");
  ASSERT_FALSE(keys.ok());
  EXPECT_EQ(keys.message(), "File 'TenLevelsScores.kvq' is unreadable (injected failure)");
  EXPECT_FALSE(package_.KeyExists("b", "TenLevelsScores.kvq").ok());
  EXPECT_FALSE(package_.Load<std::int32_t>("b", "TenLevelsScores.kvq").ok());
  // A save has to keep the entries already there. Writing without being able to read them would
  // lose a and b.
  EXPECT_FALSE(package_.Save("c", 3, "TenLevelsScores.kvq").ok());
  EXPECT_TRUE(package_.FileExists("TenLevelsScores.kvq").value());
  EXPECT_TRUE(package_.CopyFile("TenLevelsScores.kvq", "Backup.kvq").ok());
  EXPECT_EQ(ReadBytes(FileOf("TenLevelsScores.kvq")), before);

  // Once the file is gone there is nothing unreadable left: it starts afresh.
  package_.failures().failingDeletes.insert("TenLevelsScores.kvq");
  EXPECT_EQ(package_.DeleteFile("TenLevelsScores.kvq").message(),
            "Could not delete 'TenLevelsScores.kvq': injected delete failure");
  EXPECT_TRUE(package_.FileExists("TenLevelsScores.kvq").value());
  // Clears the delete failures alone; the unreadable value and key list are still armed for the
  // calls that follow.
  package_.failures().failingDeletes.clear();
  ASSERT_TRUE(package_.DeleteFile("TenLevelsScores.kvq").ok());
  EXPECT_TRUE(package_.ListKeys("TenLevelsScores.kvq").value().empty());
  EXPECT_TRUE(package_.Save("c", 3, "TenLevelsScores.kvq").ok());

  package_.failures().Clear();
  EXPECT_EQ(package_.Load<std::int32_t>("c", "TenLevelsScores.kvq").value(), 3);
}

TEST_F(SavePackageTest, RefusedFileNamesAndKeysTouchNothing) {
  ASSERT_TRUE(package_.Save("k", 1).ok());
  // The last name needs its explicit length of 3: without it the string would stop at the zero
  // byte and become the acceptable name "a".
  const std::string nameCases[] = {"", ".", "..", "../SaveFile.kvq", "a/b.kvq", "/tmp/x.kvq", "a\\b.kvq",
                                   "x..kvq", std::string("a\0b", 3)};
  for (const std::string& name : nameCases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(package_.PathOf(name).ok());
    EXPECT_FALSE(package_.Save("k", 2, name).ok());
    EXPECT_FALSE(package_.Load<std::int32_t>("k", name).ok());
    EXPECT_FALSE(package_.KeyExists("k", name).ok());
    EXPECT_FALSE(package_.DeleteKey("k", name).ok());
    EXPECT_FALSE(package_.FileExists(name).ok());
    EXPECT_FALSE(package_.DeleteFile(name).ok());
    EXPECT_FALSE(package_.ListKeys(name).ok());
    // Both ends of a copy are checked. Here the source is a good, existing file, so the refusal
    // can come only from the destination name.
    EXPECT_FALSE(package_.CopyFile("SaveFile.kvq", name).ok());
    EXPECT_FALSE(package_.CopyFile(name, "Copy.kvq").ok());
  }
  EXPECT_EQ(package_.Save("k", 2, "a/b.kvq").message(), "The save file name 'a/b.kvq' holds a path separator");
  // This name would not leave the folder, but ".." is refused wherever it appears in a name, not
  // just as a whole path part.
  EXPECT_EQ(package_.Save("k", 2, "x..kvq").message(), "The save file name 'x..kvq' holds \"..\"");
  EXPECT_EQ(package_.Save("", 2).message(), "A save key must not be empty");
  EXPECT_FALSE(package_.Load<std::int32_t>("").ok());

  EXPECT_EQ(FolderEntries(folder_ / "data"), std::vector<std::string>{"SaveFile.kvq"});
  // The parent folder is listed as well, because "../SaveFile.kvq" would have landed there.
  EXPECT_EQ(FolderEntries(folder_.path()), std::vector<std::string>{"data"});
  EXPECT_EQ(package_.Load<std::int32_t>("k").value(), 1);
}

TEST_F(SavePackageTest, CopyAndDeleteFile) {
  ASSERT_TRUE(package_.Save("a", 1, "TenLevelsScores.kvq").ok());
  ASSERT_TRUE(package_.Save("b", "x", "TenLevelsScores.kvq").ok());
  ASSERT_TRUE(package_.Save("old", true, "Backup.kvq").ok());

  ASSERT_TRUE(package_.CopyFile("TenLevelsScores.kvq", "Backup.kvq").ok());
  EXPECT_EQ(ReadBytes(FileOf("Backup.kvq")), ReadBytes(FileOf("TenLevelsScores.kvq")));
  // Backup.kvq held the key "old" before; its absence shows that a copy replaces the destination
  // and does not merge into it.
  EXPECT_EQ(package_.ListKeys("Backup.kvq").value(), (std::vector<std::string>{"a", "b"}));
  // Copying a file onto itself must succeed without emptying it; the load at the end of the test
  // reads b from this same file.
  EXPECT_TRUE(package_.CopyFile("Backup.kvq", "Backup.kvq").ok());
  // Unlike deleting, copying a missing file is a failure, and it must not leave an empty
  // destination behind.
  EXPECT_EQ(package_.CopyFile("Missing.kvq", "Other.kvq").message(), "Cannot copy 'Missing.kvq': it does not exist");
  EXPECT_FALSE(package_.FileExists("Other.kvq").value());

  ASSERT_TRUE(package_.DeleteFile("TenLevelsScores.kvq").ok());
  EXPECT_FALSE(package_.FileExists("TenLevelsScores.kvq").value());
  EXPECT_TRUE(package_.FileExists("Backup.kvq").value());
  EXPECT_EQ(package_.Load<std::string>("b", "Backup.kvq").value(), "x");
}

TEST_F(SavePackageTest, UnstorableValuesAreRefusedAndTheOldValueKept) {
  ASSERT_TRUE(package_.Save("TenLevelsCameraDistance", 4.5f).ok());
  // JSON has no way to write NaN or infinity, so these must be refused before they reach the file.
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
    const Status refused = package_.Save("TenLevelsCameraDistance", bad);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(),
              "Cannot save 'TenLevelsCameraDistance' in 'SaveFile.kvq': a float that is not a finite number cannot "
              "be saved");
  }
  // The byte 0xff never occurs in UTF-8, and 0xc3 in the next line opens a two-byte character that
  // never ends. Keys are held to the same rule as texts.
  EXPECT_FALSE(package_.Save("text", std::string("\xff\xfe")).ok());
  EXPECT_FALSE(package_.Save(std::string("\xc3"), 1).ok());
  // Raw values skip the C++ type, so the JSON is checked against its tag: this one says Int but
  // holds the text "3".
  EXPECT_FALSE(package_.SaveRaw("raw", StoredValue{ValueType::Int, Json("3"), {}}).ok());
  // The bad text sits inside the record, so looking at the top level alone would miss it.
  EXPECT_FALSE(package_.SaveRaw("raw", StoredValue{ValueType::Record, Json{{"bad", "\xff"}}, "Lap"}).ok());
  EXPECT_EQ(package_.ListKeys().value(), std::vector<std::string>{"TenLevelsCameraDistance"});
  EXPECT_EQ(package_.Load<float>("TenLevelsCameraDistance").value(), 4.5f);
}

// Copies entry by entry without knowing the types; the stored tag travels with the value, so the
// copied float still refuses to load as an int.
TEST_F(SavePackageTest, RawValuesCopyBetweenFilesWithTheirType) {
  ASSERT_TRUE(package_.Save("f", 1.25f).ok());
  ASSERT_TRUE(package_.Save("l", std::vector<std::int32_t>{4, 5}).ok());
  for (const std::string& key : package_.ListKeys().value()) {
    const Result<StoredValue> raw = package_.LoadRaw(key);
    ASSERT_TRUE(raw.ok()) << raw.message();
    ASSERT_TRUE(package_.SaveRaw(key, raw.value(), "Copy.kvq").ok());
  }
  EXPECT_EQ(package_.Load<float>("f", "Copy.kvq").value(), 1.25f);
  EXPECT_EQ(package_.Load<std::vector<std::int32_t>>("l", "Copy.kvq").value(), (std::vector<std::int32_t>{4, 5}));
  EXPECT_FALSE(package_.Load<std::int32_t>("f", "Copy.kvq").ok());
}

}  // namespace
}  // namespace engine::save
