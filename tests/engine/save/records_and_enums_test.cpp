// Records and enumerations are stored the way the reflection writes them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/type_registry.h"
#include "engine/save/save_package.h"
#include "file_bytes.h"

namespace engine::save {
namespace {

using save_test::operator/;
using save_test::ReadBytes;
using save_test::TempFolder;
using save_test::WriteBytes;

// The numbers matter as well as the names: an entry may hold either, so changing a value changes
// what a stored number means.
enum class Medal { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

// Equality is the defaulted memberwise one, so floats must come back bit for bit equal in value;
// there is no tolerance. The names given to Reflect are the keys in the file, and the initial
// values are what a key missing from the file leaves in place.
struct LapRecord {
  std::int32_t lap = 0;
  float seconds = 0.0f;
  Medal medal = Medal::None;
  bool operator==(const LapRecord&) const = default;
  static void Reflect(TypeBuilder<LapRecord>& t) {
    t.Field("lap", &LapRecord::lap);
    t.Field("seconds", &LapRecord::seconds);
    t.Field("medal", &LapRecord::medal);
  }
};

// Covers the kinds of member a record can nest here: a string, another record, a list of records,
// a list of integers and a flag.
struct RunRecord {
  std::string player;
  LapRecord best;
  std::vector<LapRecord> laps;
  std::vector<std::int32_t> levels;
  bool finished = false;
  bool operator==(const RunRecord&) const = default;
  static void Reflect(TypeBuilder<RunRecord>& t) {
    t.Field("player", &RunRecord::player);
    t.Field("best", &RunRecord::best);
    t.Field("laps", &RunRecord::laps);
    t.Field("levels", &RunRecord::levels);
    t.Field("finished", &RunRecord::finished);
  }
};

class RecordsAndEnumsTest : public ::testing::Test {
 protected:
  RecordsAndEnumsTest() : package_(SaveSettings{folder_ / "data", "SaveFile.kvq", "Preferences.json", {}}) {
    // Registered before any test body runs, since the stored text of a medal comes from these
    // names and not from the C++ identifiers.
    RegisterEnum<Medal>("Medal", {{"None", Medal::None}, {"Bronze", Medal::Bronze}, {"Silver", Medal::Silver},
                                  {"Gold", Medal::Gold}});
  }

  // Puts one hand-written entry into a fresh scores file.
  void WriteEntry(const char* entryJson) {
    // The package may not have made its folder yet, and an existing one is no error. The whole
    // file is overwritten behind the package's back, so after earlier loads it must notice the new
    // content. The entry sits under the key "k".
    std::filesystem::create_directories(folder_ / "data");
    WriteBytes(folder_ / "data" / "TenLevelsScores.kvq", std::string("{\"k\": ") + entryJson + "}");
  }

  // Must stay above package_: members are initialised in the order of declaration, and the
  // package's settings are built from this folder.
  TempFolder folder_;
  SavePackage package_;
};

TEST_F(RecordsAndEnumsTest, NestedRecordsRoundTripAsTheirNamedMembers) {
  // The third lap holds 0.1f, which has no exact binary form, so the comparison below fails if the
  // text in the file loses float precision.
  const RunRecord run{"Ana", {2, 31.25f, Medal::Gold},
                      {{1, 40.5f, Medal::Bronze}, {2, 31.25f, Medal::Gold}, {3, 0.1f, Medal::None}},
                      {4, 7},
                      true};
  ASSERT_TRUE(package_.Save("Record_Easy", run, "TenLevelsScores.kvq").ok());
  const Result<RunRecord> loaded = package_.Load<RunRecord>("Record_Easy", "TenLevelsScores.kvq");
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_EQ(loaded.value(), run);

  // Read straight from the file, since a round trip alone would also pass with a wrong layout.
  // Each entry carries its type, the record's name and the value; the medal inside the nested
  // record is stored by name.
  const Json entry = Json::parse(ReadBytes(folder_ / "data" / "TenLevelsScores.kvq"))["Record_Easy"];
  EXPECT_EQ(entry["type"], "record");
  EXPECT_EQ(entry["record"], "RunRecord");
  EXPECT_EQ(entry["value"]["player"], "Ana");
  EXPECT_EQ(entry["value"]["best"]["medal"], "Gold");
  EXPECT_EQ(entry["value"]["laps"][0]["lap"], 1);
  EXPECT_EQ(entry["value"]["levels"], Json::array({4, 7}));

  // An empty record and empty lists come back empty.
  ASSERT_TRUE(package_.Save("Record_Hard", RunRecord{}, "TenLevelsScores.kvq").ok());
  EXPECT_EQ(package_.Load<RunRecord>("Record_Hard", "TenLevelsScores.kvq").value(), RunRecord{});
}

TEST_F(RecordsAndEnumsTest, ListsOfRecordsRoundTripUnderTheirElementType) {
  const std::vector<LapRecord> laps{{1, 40.5f, Medal::Bronze}, {2, 31.25f, Medal::Gold}};
  ASSERT_TRUE(package_.Save("Laps_Easy", laps).ok());
  const Result<std::vector<LapRecord>> loaded = package_.Load<std::vector<LapRecord>>("Laps_Easy");
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_EQ(loaded.value(), laps);
  // No file name was given to Save, so the entry is in the default SaveFile.kvq. A list names its
  // element type once in the entry, not in each element.
  const Json entry = Json::parse(ReadBytes(folder_ / "data" / "SaveFile.kvq"))["Laps_Easy"];
  EXPECT_EQ(entry["type"], "recordList");
  EXPECT_EQ(entry["record"], "LapRecord");
  EXPECT_EQ(entry["value"][1]["medal"], "Gold");
  ASSERT_TRUE(package_.Save("Laps_Hard", std::vector<LapRecord>{}).ok());
  EXPECT_TRUE(package_.Load<std::vector<LapRecord>>("Laps_Hard").value().empty());

  // A list of another record, a single record and a damaged element are failures that say so.
  EXPECT_EQ(package_.Load<std::vector<RunRecord>>("Laps_Easy").message(),
            "Key 'Laps_Easy' in 'SaveFile.kvq' is stored as recordList LapRecord, not as recordList RunRecord");
  // The record name agrees here, yet a list is not a single record: both the kind of entry and the
  // record name must match.
  EXPECT_EQ(package_.Load<LapRecord>("Laps_Easy").message(),
            "Key 'Laps_Easy' in 'SaveFile.kvq' is stored as recordList LapRecord, not as record LapRecord");
  // The first element is accepted with only a lap, so the error is in the second, and the path in
  // the message gives its zero-based index followed by the member, "[1]: .lap".
  WriteEntry(R"({"type": "recordList", "record": "LapRecord", "value": [{"lap": 1}, {"lap": "two"}]})");
  EXPECT_EQ(package_.Load<std::vector<LapRecord>>("k", "TenLevelsScores.kvq").message(),
            "Key 'k' in 'TenLevelsScores.kvq' is damaged: [1]: .lap: expected int, got string");
  // A bare number fails on the shape of the list before any member is looked at, so this message
  // has no index or path.
  WriteEntry(R"({"type": "recordList", "record": "LapRecord", "value": [3]})");
  EXPECT_EQ(package_.Load<std::vector<LapRecord>>("k", "TenLevelsScores.kvq").message(),
            "Key 'k' in 'TenLevelsScores.kvq' is damaged: every recordList element must be an object");
  EXPECT_FALSE(package_.Save("Laps_Easy", std::vector<LapRecord>{{1, std::numeric_limits<float>::infinity(), Medal::None}}).ok());
  // The refused save left the earlier list in place under the same key.
  EXPECT_EQ(package_.Load<std::vector<LapRecord>>("Laps_Easy").value(), laps);
}

TEST_F(RecordsAndEnumsTest, RecordOfAnotherTypeIsAMismatch) {
  // One record and one plain integer, then loads in each wrong direction: record as another
  // record, integer as record, and record as integer. The messages name a record type on the
  // record sides only.
  ASSERT_TRUE(package_.Save("run", RunRecord{}).ok());
  ASSERT_TRUE(package_.Save("int", 3).ok());
  EXPECT_EQ(package_.Load<LapRecord>("run").message(),
            "Key 'run' in 'SaveFile.kvq' is stored as record RunRecord, not as record LapRecord");
  EXPECT_EQ(package_.Load<LapRecord>("int").message(),
            "Key 'int' in 'SaveFile.kvq' is stored as int, not as record LapRecord");
  EXPECT_EQ(package_.Load<std::int32_t>("run").message(),
            "Key 'run' in 'SaveFile.kvq' is stored as record RunRecord, not as int");
}

TEST_F(RecordsAndEnumsTest, DamagedRecordsFailWithTheMemberNamed) {
  struct Case {
    const char* entry;
    const char* message;  // null: loads
  };
  // One fault per entry: a member of the wrong type, a member the record does not have, an
  // unregistered enumeration name and an entry without its record name. Unknown members are an
  // error while missing ones are not, so dropping a member from a record makes older files that
  // hold it fail to load.
  const Case cases[] = {
      {R"({"type": "record", "record": "LapRecord", "value": {"lap": "two"}})",
       "Key 'k' in 'TenLevelsScores.kvq' is damaged: .lap: expected int, got string"},
      {R"({"type": "record", "record": "LapRecord", "value": {"lap": 1, "wheels": 4}})",
       "Key 'k' in 'TenLevelsScores.kvq' is damaged: .wheels: unknown field of LapRecord"},
      {R"({"type": "record", "record": "LapRecord", "value": {"medal": "Platinum"}})",
       "Key 'k' in 'TenLevelsScores.kvq' is damaged: .medal: 'Platinum' is not a member of Medal"},
      {R"({"type": "record", "value": {"lap": 1}})",
       "Key 'k' in 'TenLevelsScores.kvq' is damaged: the record entry has no record type"},
      // Members missing from the file keep the record's defaults.
      {R"({"type": "record", "record": "LapRecord", "value": {"seconds": 12.5}})", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    WriteEntry(c.entry);
    const Result<LapRecord> lap = package_.Load<LapRecord>("k", "TenLevelsScores.kvq");
    if (c.message == nullptr) {
      ASSERT_TRUE(lap.ok()) << lap.message();
      // Only seconds was in the file; lap 0 and no medal come from the member initialisers.
      EXPECT_EQ(lap.value(), (LapRecord{0, 12.5f, Medal::None}));
    } else {
      EXPECT_EQ(lap.message(), c.message);
    }
  }
}

TEST_F(RecordsAndEnumsTest, RecordWithANonFiniteFloatIsRefused) {
  // A good value goes in first, so the last check can show that neither refused save touched it.
  ASSERT_TRUE(package_.Save("lap", LapRecord{1, 2.0f, Medal::None}).ok());
  // JSON has no number for NaN or infinity, so the save has to refuse them or the value could not
  // be read back.
  const Status refused = package_.Save("lap", LapRecord{1, std::numeric_limits<float>::quiet_NaN(), Medal::None});
  EXPECT_EQ(refused.message(),
            "Cannot save 'lap' in 'SaveFile.kvq': a record member holds a float that is not a finite number");
  EXPECT_FALSE(package_.Save("lap", LapRecord{1, std::numeric_limits<float>::infinity(), Medal::None}).ok());
  EXPECT_EQ(package_.Load<LapRecord>("lap").value().seconds, 2.0f);
}

TEST_F(RecordsAndEnumsTest, EnumerationsAreStoredByNameAndReadByNameOrNumber) {
  ASSERT_TRUE(package_.Save("k", Medal::Silver, "TenLevelsScores.kvq").ok());
  EXPECT_EQ(Json::parse(ReadBytes(folder_ / "data" / "TenLevelsScores.kvq"))["k"],
            (Json{{"type", "enum"}, {"value", "Silver"}}));
  // The name is turned back into the value through the registration made in the fixture.
  EXPECT_EQ(package_.Load<Medal>("k", "TenLevelsScores.kvq").value(), Medal::Silver);

  // A value that is no member is kept as its number.
  ASSERT_TRUE(package_.Save("k", static_cast<Medal>(9), "TenLevelsScores.kvq").ok());
  // No name is registered for 9, so the file holds the plain number. The cast is well defined
  // because an enum class has int as its fixed underlying type.
  EXPECT_EQ(Json::parse(ReadBytes(folder_ / "data" / "TenLevelsScores.kvq"))["k"]["value"], 9);
  EXPECT_EQ(package_.Load<Medal>("k", "TenLevelsScores.kvq").value(), static_cast<Medal>(9));

  WriteEntry(R"({"type": "enum", "value": 3})");
  // A number that does belong to a member is accepted too: 3 reads as Gold.
  EXPECT_EQ(package_.Load<Medal>("k", "TenLevelsScores.kvq").value(), Medal::Gold);
  WriteEntry(R"({"type": "enum", "value": "Platinum"})");
  EXPECT_EQ(package_.Load<Medal>("k", "TenLevelsScores.kvq").message(),
            "Key 'k' in 'TenLevelsScores.kvq' is damaged: 'Platinum' is not a member of Medal");
  // 2^32 cut down to 32 bits would be 0 and pass as None, so the range has to be checked before
  // the conversion.
  WriteEntry(R"({"type": "enum", "value": 4294967296})");
  EXPECT_EQ(package_.Load<Medal>("k", "TenLevelsScores.kvq").message(),
            "Key 'k' in 'TenLevelsScores.kvq' is damaged: enumeration value 4294967296 is out of range");
  WriteEntry(R"({"type": "enum", "value": ""})");
  EXPECT_FALSE(package_.Load<Medal>("k", "TenLevelsScores.kvq").ok());
}

}  // namespace
}  // namespace engine::save
