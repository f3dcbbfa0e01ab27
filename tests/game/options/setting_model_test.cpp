// The setting model: loading, applying and saving through the options file, the conversions of
// the widgets' untyped values, and what a damaged file, a failed write or a value that is not a
// finite number do.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/type_registry.h"
#include "options/graphics/graphics_enums.h"
#include "options/model/setting_option.h"
#include "options_fixture.h"

namespace {

using namespace NewUIManager::OptionsManager;

// A setting that records every value its apply callback receives.
template <class T>
class Recording : public SettingOption<T> {
 public:
  // Values are kept in the order they arrived, so comparing the whole list also shows how often a
  // value was applied, while back() shows just the latest one.
  std::vector<T> applied;
  void Start() override {
    // The callback is registered in Start, so the list stays empty until the first Step, even
    // though the value is already loaded by then.
    this->Init([this](T v) { applied.push_back(v); });
  }
  // The template keyword is needed because the builder's type depends on T; without it the < after
  // Base would parse as a comparison.
  static void Reflect(engine::TypeBuilder<Recording>& t) { t.template Base<SettingOption<T>>(); }
};

class SettingModelTest : public options_test::OptionsTest {
 protected:
  // The default goes in through the setup callback, not through the returned reference: a setting
  // loads at creation, and by then it may already need its default.
  template <class T>
  Recording<T>& Add(const std::string& key, T defaultValue) {
    return AddSetting<Recording<T>>(key, [&](Recording<T>& s) { s.defaultValue = defaultValue; });
  }
  // A failed listing becomes an empty list, so an expectation on named keys fails plainly instead
  // of reading an error as a value.
  std::vector<std::string> Keys() { return package().ListKeys(kOptionsFile).value_or({}); }
};

TEST_F(SettingModelTest, AFirstStartAppliesTheDefaultsAndWritesNothing) {
  auto& music = Add<float>("Music", 80.0f);
  auto& mode = Add<WindowMode>("Window", WindowMode::Fullscreen);
  EXPECT_TRUE(music.applied.empty());  // loaded at creation, applied only once started
  Step();
  EXPECT_EQ(music.applied, std::vector<float>{80.0f});
  EXPECT_EQ(mode.applied, std::vector<WindowMode>{WindowMode::Fullscreen});
  // Loading a missing entry and applying its default must not create the file.
  EXPECT_FALSE(std::filesystem::exists(OptionsFilePath()));
}

TEST_F(SettingModelTest, SettingAValueAppliesItThenWritesOnlyItsEntry) {
  auto& music = Add<float>("Music", 80.0f);
  Add<bool>("Bloom", true);
  Step();
  music.SetTypedValue(35.0f);
  EXPECT_EQ(music.applied.back(), 35.0f);
  // Bloom was applied at the Step too, but with its default and without a set, so it has no entry
  // here.
  EXPECT_EQ(Keys(), std::vector<std::string>{"Music"});
  // The fallback 0 differs from 35, so a missing entry fails the check instead of passing by
  // chance.
  EXPECT_EQ(Stored<float>("Music").value_or(0), 35.0f);

  // Restoring a default equal to the value still applies and writes it.
  auto& bloom = Add<bool>("Bloom2", true);
  Step();
  bloom.RestoreDefault();
  // The first true comes from the start, the second from RestoreDefault, which does not skip a
  // value that is already in force.
  EXPECT_EQ(bloom.applied, (std::vector<bool>{true, true}));
  EXPECT_TRUE(Stored<bool>("Bloom2").value_or(false));
}

TEST_F(SettingModelTest, LoadReadsTheFileAgainAndAppliesEvenAnUnchangedValue) {
  // Stored before the setting is added, because the entry is read at creation; stored later, the
  // start would apply 80.
  Store("Music", 20.0f);
  auto& music = Add<float>("Music", 80.0f);
  Step();
  music.Load();
  // One 20 from the start and one from Load, though nothing in the file changed between them.
  EXPECT_EQ(music.applied, (std::vector<float>{20.0f, 20.0f}));
  Store("Music", 60.0f);
  music.Load();
  EXPECT_EQ(music.applied.back(), 60.0f);
}

TEST_F(SettingModelTest, UntypedValuesConvertToTheSettingsTypeOrAreRefused) {
  auto& real = Add<float>("Float", 1.0f);
  auto& whole = Add<std::int32_t>("Int", 1);
  auto& flag = Add<bool>("Bool", false);
  auto& preset = Add<ColorblindPreset>("Enum", ColorblindPreset::Normal);
  Step();
  const std::string refused = "Não foi possível converter o valor para o tipo esperado.";
  struct Case {
    SettingOptionBase* setting;
    SettingValue given;
    std::string after;    // the setting's value afterwards
    std::string logged;   // the error, when refused
  };
  // The rows run in order on the same four settings, so a refused row expects the value left by
  // the row before it: "loud" and "NaN" both leave 0.25. Halves round to the even neighbour, so
  // 2.5 gives 2 and 3.5 gives 4. The nearest float to 3e10 is 30000001024, which is the number the
  // message shows, and it lies above the Int32 maximum of 2147483647. Reordering or inserting rows
  // means working out the expected values again.
  const Case cases[] = {
      {&real, SettingValue::Of(std::int32_t{3}), "3", ""},
      {&real, SettingValue::Of(true), "1", ""},
      {&real, SettingValue::Of("0.25"), "0.25", ""},
      {&real, SettingValue::Of("loud"), "0.25", "[SettingOption<Single>] Erro ao definir valor: 'loud' não é um número"},
      {&real, SettingValue::Of("NaN"), "0.25",
       "[SettingOption<Single>] Erro ao definir valor: o valor NaN não é um número finito"},
      {&whole, SettingValue::Of(2.5f), "2", ""},
      {&whole, SettingValue::Of(3.5f), "4", ""},
      {&whole, SettingValue::Of("7"), "7", ""},
      {&whole, SettingValue::Of(3e10f), "7", "[SettingOption<Int32>] Erro ao definir valor: 30000001024 está fora do intervalo de um Int32"},
      {&flag, SettingValue::Of(true), "True", ""},
      {&flag, SettingValue::Of(std::int32_t{0}), "True", "[SettingOption<Boolean>] " + refused},
      {&preset, SettingValue::Of(ColorblindPreset::Tritanopia), "Tritanopia", ""},
      {&preset, SettingValue::Of(std::int32_t{1}), "Tritanopia", "[SettingOption<ColorblindPreset>] " + refused},
      {&preset, SettingValue::Of(WindowMode::Fullscreen), "Tritanopia", "[SettingOption<ColorblindPreset>] " + refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting->Key() + " given " + c.given.ToString());
    // Cleared for each row, so an error from an earlier refusal cannot count against a later
    // accepted value.
    log().Clear();
    c.setting->SetValue(c.given);
    EXPECT_EQ(c.setting->GetValue().ToString(), c.after);
    if (c.logged.empty()) {
      EXPECT_EQ(Logged(engine::LogLevel::Error), 0);
    } else {
      EXPECT_TRUE(log().Has(engine::LogLevel::Error, c.logged)) << testing::PrintToString(log().Texts());
    }
  }
  // A refused value reached neither the engine nor the file.
  EXPECT_EQ(Stored<float>("Float").value_or(0), 0.25f);
  // 0.25 is exact in binary, so comparing floats for equality holds here and for the stored entry.
  EXPECT_EQ(real.applied.back(), 0.25f);
}

TEST_F(SettingModelTest, AFloatThatIsNotANumberIsRefused) {
  auto& music = Add<float>("Music", 80.0f);
  Step();
  // The typed setter skips the conversion from SettingValue, so this shows that the finite check
  // guards that path as well.
  music.SetTypedValue(std::numeric_limits<float>::infinity());
  EXPECT_EQ(music.TypedValue(), 80.0f);
  // The single 80 is from the start; the refused infinity never reached the callback.
  EXPECT_EQ(music.applied, std::vector<float>{80.0f});
  EXPECT_TRUE(log().Has(engine::LogLevel::Error,
                        "[SettingOption<Single>] Erro ao definir valor: o valor Infinity não é um número finito"));
}

TEST_F(SettingModelTest, DamagedOrMistypedEntriesLoadTheDefaultWithAWarning) {
  Store("Music", std::string("loud"));
  // An integer 1 is not read as true: the stored type has to suit the setting, just as SetValue
  // refuses an Int32 for a bool.
  Store("Bloom", std::int32_t{1});
  Store("Cascades", std::int32_t{3});
  auto& music = Add<float>("Music", 80.0f);
  auto& bloom = Add<bool>("Bloom", true);
  auto& cascades = Add<std::int32_t>("Cascades", 1);
  Step();
  EXPECT_EQ(music.applied, std::vector<float>{80.0f});
  EXPECT_EQ(bloom.applied, std::vector<bool>{true});
  EXPECT_EQ(cascades.applied, std::vector<std::int32_t>{3});  // the readable entry beside them
  EXPECT_EQ(Logged(engine::LogLevel::Warning, "[SettingOption<Single>] Valor de 'Music' ilegível em Options.kvq"), 1);
  EXPECT_EQ(Logged(engine::LogLevel::Warning, "[SettingOption<Boolean>] Valor de 'Bloom' ilegível em Options.kvq"), 1);
  // Nothing is repaired: the entries stay as they were until a value is set.
  EXPECT_TRUE(Stored<std::string>("Music").ok());
}

TEST_F(SettingModelTest, ADamagedFileLoadsDefaultsAndAFailedWriteKeepsTheValueInForce) {
  // An ofstream does not create missing folders, so the parent has to exist first. The stream
  // below is a temporary, closed at the end of its statement, so the text is on disk before the
  // setting loads.
  std::filesystem::create_directories(OptionsFilePath().parent_path());
  { std::ofstream(OptionsFilePath()) << "{ not json"; }
  auto& music = Add<float>("Music", 80.0f);
  Step();
  EXPECT_EQ(music.applied, std::vector<float>{80.0f});
  EXPECT_EQ(Logged(engine::LogLevel::Warning, "Valor de 'Music' ilegível"), 1);

  log().Clear();
  // The file cannot be parsed, so the write fails, yet 40 is applied and stays the current value;
  // the failure shows as one logged error.
  music.SetTypedValue(40.0f);
  EXPECT_EQ(music.TypedValue(), 40.0f);
  EXPECT_EQ(music.applied.back(), 40.0f);
  EXPECT_EQ(Logged(engine::LogLevel::Error, "[SettingOption<Single>] Erro ao definir valor: "), 1);
  std::ifstream in(OptionsFilePath());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ not json");  // neither repaired nor replaced

  // A readable file whose write fails keeps its old entry.
  std::filesystem::remove(OptionsFilePath());
  // With the damaged file gone this write succeeds and leaves 50 as the old entry that the failing
  // write of 60 must not touch.
  music.SetTypedValue(50.0f);
  package().failures().failingWrites[kOptionsFile] = engine::save::FailureInjection::kAlways;
  log().Clear();
  music.SetTypedValue(60.0f);
  EXPECT_EQ(music.applied.back(), 60.0f);
  // Counts entries of every level, so a warning beside the error would fail it too.
  EXPECT_EQ(log().entries.size(), 1u);
  EXPECT_EQ(log().entries.front().level, engine::LogLevel::Error);
  package().failures().Clear();
  // The setting now holds 60 while the file still says 50: value and file differ after a failed
  // write.
  EXPECT_EQ(Stored<float>("Music").value_or(0), 50.0f);
}

}  // namespace
