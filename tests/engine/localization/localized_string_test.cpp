// Localized strings and assets: delivery on subscribe, locale changes in subscription order, the
// fallback with one warning, safe templates, the system language, asynchronous handles.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/objects.h"
#include "engine/localization/localization_service.h"
#include "engine/localization/localized_string.h"
#include "engine/localization/register_types.h"
#include "engine/scene/scene_manager.h"
#include "field_read_check.h"
#include "runtime_fixture.h"

namespace {

using namespace engine;
using namespace engine::localization;

// Gives each test two offered locales, Brazilian Portuguese as the fallback and English as the
// device language, with a string table and an asset table for each. The settings hold plain
// pointers, while the unique_ptr members own the objects and keep them alive for the whole test.
class LocalizationTest : public testing_support::RuntimeTest {
 protected:
  LocalizationTest() {
    settings.locales = {pt.get(), en.get()};
    settings.fallbackLocale = pt.get();
    settings.stringTables = {ptStrings.get(), enStrings.get()};
    settings.assetTables = {ptAssets.get(), enAssets.get()};
    // The device language decides the first selected locale, so it is set before a test asks for a
    // text. Without it the tests that expect English at the start would depend on the runtime's
    // default.
    runtime().application().systemLanguage = "English";
    const Status used = loc().Use(settings);
    // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor, so
    // this is an EXPECT.
    EXPECT_TRUE(used.ok()) << used.message();
  }
  static LocalizationService& loc() { return CurrentLocalization(); }

  // Members are built in the order they are declared, and the tables below take *pt and *en, so
  // the locales must stay above them.
  std::unique_ptr<Locale> pt = Locale::Create("pt-BR", "Português (Brasil)");
  std::unique_ptr<Locale> en = Locale::Create("en", "English");
  std::unique_ptr<Locale> ptFont = Locale::Create("font-pt", "");  // stands in for an asset
  std::unique_ptr<Locale> enFont = Locale::Create("font-en", "");
  // The two tables differ on purpose: "only_pt" has no English entry, "level" takes one argument
  // here and two in English, and "broken" lacks its closing brace in both.
  std::unique_ptr<StringTable> ptStrings = StringTable::Create(
      "UI", *pt, {{"play", "Jogar"}, {"level", "Nível {0}"}, {"only_pt", "Só em português"}, {"broken", "Nível {0"}});
  std::unique_ptr<StringTable> enStrings =
      StringTable::Create("UI", *en, {{"play", "Play"}, {"level", "Level {0} of {1}"}, {"broken", "Level {0"}});
  std::unique_ptr<AssetTable> ptAssets = AssetTable::Create("Fonts", *pt, {{"title", Ref<Object>(ptFont.get())}});
  std::unique_ptr<AssetTable> enAssets = AssetTable::Create("Fonts", *en, {{"title", Ref<Object>(enFont.get())}});
  LocalizationSettings settings;
};

TEST_F(LocalizationTest, ASubscriberHearsTheTextAtOnceAndOnEveryChange) {
  EXPECT_EQ(loc().selectedLocale(), en.get());  // the device speaks English
  LocalizedString play("UI", "play");
  std::vector<std::string> heard;
  play.AddStringChangedListener([&](const std::string& t) { heard.push_back(t); });
  EXPECT_EQ(heard, (std::vector<std::string>{"Play"}));
  // A refresh sends the current text again even though nothing changed. That is the second "Play"
  // in the list below.
  play.RefreshString();
  loc().SetSelectedLocale(pt.get());
  loc().SetSelectedLocale(pt.get());  // no change, no notice
  EXPECT_EQ(heard, (std::vector<std::string>{"Play", "Play", "Jogar"}));
  EXPECT_EQ(play.GetLocalizedString(), "Jogar");
}

TEST_F(LocalizationTest, ALocaleChangeNotifiesInSubscriptionOrder) {
  std::vector<std::string> order;
  // Locale listeners and string listeners are added in turn, to show that they share one order
  // instead of being called in two groups.
  loc().selectedLocaleChanged.AddListener([&](Locale* l) { order.push_back("settings:" + l->code()); });
  LocalizedString first("UI", "play");
  first.AddStringChangedListener([&](const std::string& t) { order.push_back("first:" + t); });
  loc().selectedLocaleChanged.AddListener([&](Locale*) { order.push_back("picker"); });
  LocalizedString second("UI", "level");
  second.AddStringChangedListener([&](const std::string& t) { order.push_back("second:" + t); });
  // Adding a string listener delivers its text at once, so those first calls are dropped and only
  // the locale change is recorded.
  order.clear();
  loc().SetSelectedLocale(pt.get());
  // The first string stands between the two locale listeners, just where it was subscribed. The
  // second shows "Nível {0}" because it was asked for without arguments, which leaves the
  // placeholder as it is.
  EXPECT_EQ(order, (std::vector<std::string>{"settings:pt-BR", "first:Jogar", "picker", "second:Nível {0}"}));
}

TEST_F(LocalizationTest, AMissingEntryFallsBackWithOneWarningPerEntryAndLocale) {
  struct Case {
    const char* table;
    const char* entry;
    const char* text;
    const char* warning;  // "" when none
  };
  // English is selected throughout. "only_pt" is found in the fallback locale, so its text is
  // shown and the warning says so; "nowhere" is in neither table and "Menus" is no table at all,
  // so both give an empty text and the shorter warning.
  const Case cases[] = {
      {"UI", "only_pt", "Só em português",
       "Localization: no text for 'UI/only_pt' in the locale 'en'; the fallback locale 'pt-BR' is shown"},
      {"UI", "nowhere", "", "Localization: no text for 'UI/nowhere' in the locale 'en'"},
      {"Menus", "play", "", "Localization: no text for 'Menus/play' in the locale 'en'"},
      {"", "play", "", ""},  // an unset reference is silent
      {"UI", "", "", ""},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so that the count and the empty-log check see only what this row
    // wrote.
    log().Clear();
    const LocalizedString s(c.table, c.entry);
    EXPECT_EQ(s.GetLocalizedString(), c.text) << c.entry;
    // The second read is what tests the single warning: had each read warned, the count below
    // would be 2.
    EXPECT_EQ(s.GetLocalizedString(), c.text) << c.entry;
    if (*c.warning != '\0') {
      EXPECT_EQ(log().Count(c.warning), 1) << c.entry;
    } else {
      EXPECT_TRUE(log().entries.empty()) << c.entry;
    }
  }
}

TEST_F(LocalizationTest, TemplatesAreFilledInSafely) {
  const LocalizedString level("UI", "level");
  EXPECT_EQ(level.GetLocalizedString(3, 10), "Level 3 of 10");
  EXPECT_EQ(level.GetLocalizedString(3), "Level 3 of {1}");  // a translation asking for more
  // The brace that never closes is kept as plain text, and the argument 3 goes unused.
  EXPECT_EQ(LocalizedString("UI", "broken").GetLocalizedString(3), "Level {0");
  loc().SetSelectedLocale(pt.get());
  // The Portuguese template has only {0}, so the second argument, 10, is ignored. Callers can thus
  // pass the same arguments whichever locale is selected.
  EXPECT_EQ(level.GetLocalizedString(3, 10), "Nível 3");
}

TEST_F(LocalizationTest, TheSystemLanguageFindsItsLocaleByCodeThenLanguage) {
  struct Case {
    const char* language;
    const Locale* expected;
  };
  // A language may come as an English name or as a code with either separator. "pt_PT" has no
  // exact match, so its language part "pt" leads to pt-BR, and "en-GB" leads to en in the same
  // way. A language that no offered locale speaks gives null, not the fallback.
  const Case cases[] = {{"Portuguese", pt.get()}, {"English", en.get()}, {"pt-BR", pt.get()},
                        {"pt_PT", pt.get()},      {"en-GB", en.get()},   {"Japanese", nullptr},
                        {"Klingon", nullptr}};
  for (const Case& c : cases) {
    // Changed between calls without a new Use, so the lookup has to read the device language each
    // time instead of keeping an earlier answer.
    runtime().application().systemLanguage = c.language;
    EXPECT_EQ(loc().LocaleForSystemLanguage(), c.expected) << c.language;
  }
  auto other = Locale::Create("fr", "Français");
  // The refused choice must leave nothing selected. The loop left the device language at
  // "Klingon", which matches no locale, so the read below ends at the fallback.
  loc().SetSelectedLocale(other.get());  // not offered
  EXPECT_TRUE(log().Has(LogLevel::Error, "Localization: the locale 'fr' is not offered"));
  // Nothing chosen yet and a language not offered: the fallback locale.
  EXPECT_EQ(loc().selectedLocale(), pt.get());
}

TEST_F(LocalizationTest, SettingsThatCannotWorkAreRefused) {
  auto fr = Locale::Create("fr", "Français");
  LocalizationSettings badFallback;
  badFallback.locales = settings.locales;
  // The offered locales are pt-BR and en, so a French fallback could never be among them.
  badFallback.fallbackLocale = fr.get();
  EXPECT_EQ(loc().Use(badFallback).message(), "localization settings '': the fallback locale 'fr' is not offered");
  // Same name and locale as the table already in the fixture. It has no entries, so the refusal
  // rests on the pair of name and locale, not on clashing keys.
  auto twice = StringTable::Create("UI", *en, {});
  LocalizationSettings doubled;
  doubled.locales = settings.locales;
  doubled.stringTables = {enStrings.get(), twice.get()};
  EXPECT_EQ(loc().Use(doubled).message(), "localization: two string tables 'UI' for the locale 'en'");
  LocalizationSettings stranger;
  // Only English is offered, which leaves the Portuguese table without a locale.
  stranger.locales = {en.get()};
  stranger.stringTables = {ptStrings.get()};
  EXPECT_EQ(loc().Use(stranger).message(), "localization table 'UI_pt-BR' (UI) belongs to no offered locale");
  // After three refusals the settings from the fixture still answer, so Use must check everything
  // before it replaces anything.
  EXPECT_EQ(LocalizedString("UI", "play").GetLocalizedString(), "Play");  // what was in use stays
}

TEST_F(LocalizationTest, ListenersSurviveTheirOwnerMovingInMemory) {
  std::vector<LocalizedString> labels;
  std::vector<std::string> heard;
  labels.emplace_back("UI", "play");
  // The string sits inside the vector, which will move it when it grows. A listener tied to the
  // string's address would then point at freed memory.
  labels.back().AddStringChangedListener([&](const std::string& t) { heard.push_back(t); });
  for (int i = 0; i < 20; ++i) labels.emplace_back("UI", "level");  // the list grows and moves
  loc().SetSelectedLocale(pt.get());
  // One call for subscribing and one for the change: the moves neither lost the listener nor
  // doubled it. The twenty added strings have no listeners and so add nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"Play", "Jogar"}));
  // Destroying the string must end its subscription, since the service lives on and still
  // announces the next change.
  labels.clear();
  loc().SetSelectedLocale(en.get());  // a destroyed string hears nothing
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LocalizationTest, ALocalizedAssetFollowsTheLocale) {
  // Locale is used here as the asset type, so the two font locales play the part of the assets and
  // are told apart by pointer.
  LocalizedAsset<Locale> font("Fonts", "title");
  std::vector<Locale*> heard;
  font.AddAssetChangedListener([&](Locale* f) { heard.push_back(f); });
  loc().SetSelectedLocale(pt.get());
  // Subscribing delivers the English asset at once and the change delivers the Portuguese one, as
  // with strings.
  EXPECT_EQ(heard, (std::vector<Locale*>{enFont.get(), ptFont.get()}));
  EXPECT_EQ(font.LoadAsset(), ptFont.get());
}

TEST_F(LocalizationTest, AsyncHandlesCompleteAtAFrameStepAndReleaseCancels) {
  // The localized string is a temporary that is gone after this statement, so the handle must
  // complete without it.
  auto text = LocalizedString("UI", "play").GetLocalizedStringAsync();
  std::vector<std::string> done;
  text.AddCompleted([&](AsyncOperationHandle<std::string> h) { done.push_back(h.Result()); });
  EXPECT_TRUE(text.IsValid());
  EXPECT_FALSE(text.IsDone());
  EXPECT_TRUE(done.empty());  // never inside the call
  Step();
  EXPECT_EQ(text.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(done, (std::vector<std::string>{"Play"}));
  // Added to a finished handle: runs at once.
  text.AddCompleted([&](AsyncOperationHandle<std::string> h) { done.push_back(h.Result() + "!"); });
  EXPECT_EQ(done.back(), "Play!");

  // Released before it completes: its completion never runs.
  auto font = LocalizedAsset<Locale>("Fonts", "title").LoadAssetAsync();
  bool fontDone = false;
  // The token shows that the listener really was added, so its silence later is due to the release
  // and not to a failed subscription.
  const ListenerToken token = font.AddCompleted([&](AsyncOperationHandle<Locale*>) { fontDone = true; });
  EXPECT_TRUE(token);
  font.Release();
  EXPECT_FALSE(font.IsValid());
  // This frame would have completed the handle if it had not been released.
  Step();
  EXPECT_FALSE(fontDone);

  // A missing asset still waits for the frame step, then ends as Failed with a null result and the
  // reason in its message, so callers need to check the status before using the result.
  auto missing = LocalizedAsset<Locale>("Fonts", "nothing").LoadAssetAsync();
  Step();
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(missing.Result(), nullptr);
  EXPECT_EQ(missing.errorMessage(), "no asset for 'Fonts/nothing'");
}

// An asset with a field of each localized reference, as content authors them.
class LocalizedFieldsAsset : public DataAsset {
 public:
  // The names given to the fields in Reflect are the ones the rows of the next test use to pick a
  // field.
  LocalizedString label;
  LocalizedAsset<Locale> icon;
  static void Reflect(TypeBuilder<LocalizedFieldsAsset>& t) {
    t.Field("label", &LocalizedFieldsAsset::label);
    t.Field("icon", &LocalizedFieldsAsset::icon);
  }
};

// References and string tables read straight from a content file as their own readers read the
// same JSON: the same reference or entries, or the same fault (the first in key order).
TEST_F(LocalizationTest, ReferencesAndTablesReadFromContentAsTheirJsonFormDoes) {
  localization::RegisterTypes();
  RegisterTypes<LocalizedFieldsAsset>();
  // The library is rooted at the same folder that is handed to the helper below, so both work on
  // the same content files.
  ContentLibrary& library = runtime().Service<SceneService>().content();
  library.SetRoot(dataFolder());
  const struct {
    const char* type;
    const char* field;
    // Raw JSON text for the field. Key order matters in the faulty rows: in {"b": 2, "a": 1} both
    // values are wrong, and the fault must be the one for "a", first in key order, although "b" is
    // written first. A reader that stops at the first fault it meets in the text would report the
    // other.
    const char* value;
  } cases[] = {
      {"LocalizedFieldsAsset", "label", R"({"table": "UI", "entry": "play"})"},
      {"LocalizedFieldsAsset", "label", R"({"entry": "play", "table": "UI"})"},
      {"LocalizedFieldsAsset", "label", R"({"table": "UI"})"},
      {"LocalizedFieldsAsset", "label", R"({"table": "UI", "entry": ""})"},
      {"LocalizedFieldsAsset", "label", R"({"table": "UI", "entry": "nothing"})"},
      {"LocalizedFieldsAsset", "label", R"({"zeta": "x", "table": "UI", "entry": "play"})"},
      {"LocalizedFieldsAsset", "label", R"({"entry": "play", "alpha": "x"})"},
      {"LocalizedFieldsAsset", "label", R"({"zeta": "x", "alpha": "y"})"},
      {"LocalizedFieldsAsset", "label", R"({"table": 3, "entry": "play"})"},
      {"LocalizedFieldsAsset", "label", R"({})"},
      {"LocalizedFieldsAsset", "label", "null"},
      {"LocalizedFieldsAsset", "label", R"("UI/play")"},
      {"LocalizedFieldsAsset", "icon", R"({"table": "Fonts", "entry": "title"})"},
      {"LocalizedFieldsAsset", "icon", R"({"table": "UI", "entry": "play"})"},
      {"StringTable", "entries", R"({"b": "x", "a": "y \u00e9"})"},
      {"StringTable", "entries", R"({})"},
      {"StringTable", "entries", R"({"b": "x", "": "y"})"},
      {"StringTable", "entries", R"({"b": "x", "a": 1})"},
      {"StringTable", "entries", R"({"b": 2, "a": 1})"},
      {"StringTable", "entries", R"(["a"])"},
  };
  // Without and with the check of each reference against the tables.
  for (bool check : {false, true}) {
    // The same rows run under both settings. Some are well formed but name what the fixture's
    // tables lack, such as the entry "nothing" in "UI", which gives the pass with the check
    // something to look up.
    loc().set_checkReferences(check);
    for (const auto& c : cases) testing_support::ExpectFieldReadsAsItsTypeReadsIt(library, dataFolder(), c.type, c.field, c.value);
  }
}

}  // namespace
