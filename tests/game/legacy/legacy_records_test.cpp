// The legacy records in the save package's default file: four keys, one list of records and one
// global record per difficulty, loaded when the legacy manager is created.
#include <gtest/gtest.h>

#include <vector>

#include "core/save/save_package_slot.h"
#include "engine/core/objects.h"
#include "engine/save/save_package.h"
#include "engine/scene/scene_manager.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/register_types.h"
#include "result_assertions.h"
#include "runtime_fixture.h"

namespace OldGameManager {
namespace {

// Gives each test its own save package and points the static save manager at it. Modes save and
// load through that manager, so a mode built later in a test sees what an earlier one stored,
// without being handed the package.
class LegacyRecordsTest : public testing_support::RuntimeTest {
 protected:
  // The base class is constructed before package_, so dataFolder() can be used in the initializer.
  // The manager receives a pointer to the member, not a package of its own.
  LegacyRecordsTest() : package_(engine::save::SaveSettings{dataFolder(), "SaveFile.kvq", "Preferences.json", {}}) {
    RegisterTypes();
    GameManager::SaveManager::UseSavePackage(&package_);
  }
  // The destructor body runs before the members are destroyed, so the manager drops its pointer
  // while package_ still exists. Without this the static manager would keep a dangling pointer
  // into the next test.
  ~LegacyRecordsTest() override { GameManager::SaveManager::UseSavePackage(nullptr); }

  // Levels start without records, and each SceneID is its index plus one. Index 1 therefore
  // carries SceneID 2, which is the number the log lines show.
  static TenLevelsMode ModeWith(size_t levels) {
    TenLevelsMode mode;
    mode._LevelsDataManager.levelsDataList.resize(levels);
    for (size_t i = 0; i < levels; ++i) mode._LevelsDataManager.levelsDataList[i].SceneID = static_cast<int>(i) + 1;
    return mode;
  }

  // The jump count is fixed at 2, so the round trip also covers a stat other than the time. Score
  // and grade are taken as given and need not agree with the grading table.
  static ScoreData Record(float score, const char* grade, float seconds) {
    ScoreData record;
    record._Score = score;
    record._Grade = grade;
    record._Stats.timeCompleted = seconds;
    record._Stats.numberOfJumps = 2;
    return record;
  }

  engine::save::SavePackage package_;
};

// Easy gets records at indexes 0 and 2 and Hard at index 1, so both lists contain gaps. That shows
// whether empty records keep their place and whether the two difficulties stay apart.
TEST_F(LegacyRecordsTest, RecordsAreSavedAndReloadedPerDifficulty) {
  TenLevelsMode saved = ModeWith(3);
  auto& levels = saved._LevelsDataManager;
  levels.levelsDataList[0].SetNewRecordData(Record(98.0f, "A", 12.0f), OldDifficulty::Easy);
  levels.levelsDataList[2].SetNewRecordData(Record(56.2f, "F", 45.0f), OldDifficulty::Easy);
  levels.levelsDataList[1].SetNewRecordData(Record(90.0f, "B", 20.0f), OldDifficulty::Hard);
  // The global records are worked out from the level records set above, so these calls come after
  // those and before the save.
  levels.UpdateGlobalScore(OldDifficulty::Easy);
  levels.UpdateGlobalScore(OldDifficulty::Hard);
  saved.SaveRecords();
  // The count is 3 although only two Easy records were set: the whole list is written, empty
  // entries included, and the position in the list ties a record to its level.
  EXPECT_TRUE(log().Has(engine::LogLevel::Info, "<color=cyan>[SaveRecords] 3 records salvos em 'LevelRecords_Easy'</color>"));
  EXPECT_TRUE(log().Has(engine::LogLevel::Info,
                        "<color=green>[SaveRecords][Hard] Level 2 (SceneID: 2) - Score: 90, Grade: B</color>"));
  // An exact comparison of the key list, so a stray extra key would fail here as well as an absent
  // one.
  EXPECT_EQ(package_.ListKeys().value(), (std::vector<std::string>{"GlobalScoreRecord_Easy", "GlobalScoreRecord_Hard",
                                                                  "LevelRecords_Easy", "LevelRecords_Hard"}));

  // A fresh mode with the same number of levels and no records of its own; whatever it holds after
  // loading came through the package.
  TenLevelsMode loaded = ModeWith(3);
  loaded.LoadRecords();
  EXPECT_TRUE(log().Has(engine::LogLevel::Info,
                        "<color=cyan>[LoadRecords] 3 records [Hard] carregados de 'LevelRecords_Hard'</color>"));
  // Covers the gaps as well as the set records. The scores and times are compared exactly, so
  // storing them must not lose precision.
  for (size_t i = 0; i < 3; ++i) {
    for (OldDifficulty d : kRecordDifficulties) {
      const ScoreData expected = *levels.levelsDataList[i].GetRecordData(d);
      const ScoreData actual = *loaded._LevelsDataManager.levelsDataList[i].GetRecordData(d);
      EXPECT_EQ(actual._Grade, expected._Grade);
      EXPECT_EQ(actual._Score, expected._Score);
      EXPECT_EQ(actual._Stats.timeCompleted, expected._Stats.timeCompleted);
      EXPECT_EQ(actual._Stats.numberOfJumps, expected._Stats.numberOfJumps);
    }
  }
  // The divisor is the number of levels, not the number of records: the empty middle level counts
  // as 0, giving 154.2 / 3 = 51.4.
  EXPECT_FLOAT_EQ(loaded._LevelsDataManager._GlobalScoreEasy._Score, (98.0f + 56.2f) / 3.0f);
  // One Hard record of 90 over three levels averages 30, hence F although that single record is a
  // B. The time is a sum, so it stays at 20.
  EXPECT_EQ(loaded._LevelsDataManager._GlobalScoreHard._Grade, "F");
  EXPECT_FLOAT_EQ(loaded._LevelsDataManager._GlobalScoreHard._Stats.timeCompleted, 20.0f);

  // Fewer levels than stored records: the extra ones are ignored; more: the rest stay as authored.
  TenLevelsMode shorter = ModeWith(1);
  shorter.LoadRecords();
  // The logged count is the number of levels filled, 1 here, not the three records held in the
  // stored list.
  EXPECT_TRUE(log().Has(engine::LogLevel::Info,
                        "<color=cyan>[LoadRecords] 1 records [Easy] carregados de 'LevelRecords_Easy'</color>"));
  TenLevelsMode longer = ModeWith(4);
  // Written straight into the field at index 3, one past the stored list. Index 0 must be
  // overwritten with 98 while this 80 survives.
  longer._LevelsDataManager.levelsDataList[3]._RecordDataEasy = Record(80.0f, "D", 30.0f);
  longer.LoadRecords();
  EXPECT_FLOAT_EQ(longer._LevelsDataManager.levelsDataList[0]._RecordDataEasy._Score, 98.0f);
  EXPECT_FLOAT_EQ(longer._LevelsDataManager.levelsDataList[3]._RecordDataEasy._Score, 80.0f);
}

// Goes from nothing stored to values of the wrong shape. Both leave the mode's records alone, but
// the first is only information while the second is logged as an error.
TEST_F(LegacyRecordsTest, MissingOrUnusableStoredRecordsLeaveTheAuthoredOnes) {
  TenLevelsMode empty = ModeWith(2);
  empty.LoadRecords();
  EXPECT_TRUE(log().Has(engine::LogLevel::Info,
                        "<color=yellow>[LoadRecords] Nenhum record [Easy] encontrado em 'LevelRecords_Easy'</color>"));
  EXPECT_TRUE(log().Has(engine::LogLevel::Info, "<color=yellow>[LoadRecords] Nenhum GetGlobalScore [Hard] encontrado "
                                                "em 'GlobalScoreRecord_Hard'</color>"));

  // Stored as another type, a record that cannot be one, a global record of another kind.
  ASSERT_TRUE(testing_support::IsOk(package_.Save("LevelRecords_Easy", 3)));
  // The list itself is readable, but its first record has a score of 150. It is refused alone:
  // index 0 stays empty while index 1 still receives its 90.
  ASSERT_TRUE(testing_support::IsOk(
      package_.Save("LevelRecords_Hard", std::vector<ScoreData>{Record(150.0f, "A", 5.0f), Record(90.0f, "B", 20.0f)})));
  ASSERT_TRUE(testing_support::IsOk(package_.Save("GlobalScoreRecord_Easy", std::string("A"))));
  TenLevelsMode mode = ModeWith(2);
  // An authored Easy record to lose: it must still read 70 after the unusable Easy list has been
  // refused.
  mode._LevelsDataManager.levelsDataList[0]._RecordDataEasy = Record(70.0f, "F", 42.0f);
  mode.LoadRecords();
  EXPECT_FLOAT_EQ(mode._LevelsDataManager.levelsDataList[0]._RecordDataEasy._Score, 70.0f);
  EXPECT_TRUE(mode._LevelsDataManager.levelsDataList[0]._RecordDataHard.IsEmpty());
  EXPECT_FLOAT_EQ(mode._LevelsDataManager.levelsDataList[1]._RecordDataHard._Score, 90.0f);
  EXPECT_TRUE(mode._LevelsDataManager._GlobalScoreEasy.IsEmpty());
  // Counts over the whole log of the test: one error for each of the three bad values. The absent
  // Hard global record and the earlier load from an empty package add none.
  int errors = 0;
  for (const engine::LogEntry& e : log().entries) errors += e.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 3);
}

// Follows the manager from creation to a rival instance, then through calls made with no mode,
// with the ten-level mode and with another mode chosen.
TEST_F(LegacyRecordsTest, TheManagerLoadsTheRecordsWhenItIsCreatedAndKeepsOneInstance) {
  TenLevelsMode saved = ModeWith(2);
  // Stored before the manager exists, because its creation is the moment that loads the records.
  saved._LevelsDataManager.levelsDataList[1].SetNewRecordData(Record(95.0f, "A", 15.0f), OldDifficulty::Hard);
  saved.SaveRecords();

  // The object is held under construction so that the mode can be assigned before creation
  // finishes. The load fills existing levels, so the two levels must be in place by
  // FinishConstruction.
  engine::GameObject& go = world().CreateUnderConstruction("GameManagerOld", nullptr);
  GameManagerOld& manager = go.AddComponent<GameManagerOld>();
  manager.gm_TenLevelsGameMode = ModeWith(2);
  world().FinishConstruction({&go});
  EXPECT_EQ(GameManagerOld::instance.get(), &manager);
  EXPECT_FLOAT_EQ(manager.gm_TenLevelsGameMode._LevelsDataManager.levelsDataList[1]._RecordDataHard._Score, 95.0f);
  EXPECT_EQ(manager.GameModesSetup().size(), 2u);

  engine::GameObject& second = engine::CreateGameObject("Another");
  // This object is already live, so the component is created at once and the warning is there
  // before the next frame.
  second.AddComponent<GameManagerOld>();
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning,
                        "<color=orange>Mais de uma instancia do GameManager. Destruindo essa</color>"));
  // A frame later, once the duplicate has had time to go, the static instance must still be the
  // first manager.
  Step();
  EXPECT_EQ(GameManagerOld::instance.get(), &manager);

  // Without a mode chosen the lookups warn and the chosen-mode operations do nothing.
  EXPECT_EQ(manager.GetCurrentGameModeScript(), nullptr);
  EXPECT_EQ(manager.GetTenLevelsCurrentDifficulty(), OldDifficulty::Easy);
  // Refused with an error. The Easy read further down, after the ten-level mode has been chosen,
  // confirms that Hard was not stored.
  manager.SetDifficulty(OldDifficulty::Hard);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "SELECIONE UM MODO DE JOGO ANTES DE DEFINIR A DIFICULDADE"));
  manager.PlayGameMode();
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning, "SELECIONE O MODO DE JOGO"));
  // No legacy loading screen: the load is refused with an error, nothing happens.
  runtime().Service<engine::SceneService>().UseBuildSettings({{{"Menu", "", [](engine::Scene&) {}}}, {}});
  // The build settings hold one scene, so index 0 is valid and the refusal comes from the absent
  // loading screen alone.
  manager.SetGameMode(OldGameMode::TenLevels);
  manager.LoadScene(0);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "LoadingManagerUI.instance == null: a cena 0 não foi carregada."));
  EXPECT_EQ(manager.GetTenLevelsCurrentDifficulty(), OldDifficulty::Easy);
  manager.SetGameMode(OldGameMode::EndlessRunner2D);
  // The ten-level mode itself is now Hard, but the endless runner is the chosen mode, so the
  // manager's getter answers with Easy.
  manager.gm_TenLevelsGameMode.SetDifficulty(OldDifficulty::Hard);
  EXPECT_EQ(manager.GetTenLevelsCurrentDifficulty(), OldDifficulty::Easy);
}

}  // namespace
}  // namespace OldGameManager
