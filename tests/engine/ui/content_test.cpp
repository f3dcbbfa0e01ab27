// UI content: canvases, widgets and their authored listeners read from scenes and templates,
// sprites and fonts checked as content is read, and the headless driver on a loaded menu.
#include <gtest/gtest.h>

#include "engine/core/type_registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "field_read_check.h"
#include "result_assertions.h"
#include "ui_test_support.h"

namespace ui_test {
namespace {

// Counts the calls of its operation; authored listeners name it.
class ClickCounter : public Behaviour {
 public:
  int count = 0;
  void Count() { ++count; }
  // The operation is registered under a text name because authored listeners in content can only
  // refer to it by name, so renaming it here breaks the scenes and templates that use it.
  static void Reflect(TypeBuilder<ClickCounter>& t) {
    t.Base<Behaviour>();
    t.Operation("Count", &ClickCounter::Count);
  }
};

class UiContentTest : public UiTest {
 protected:
  // The base constructor has already registered the UI types and made the devices and event
  // system. ClickCounter joins them before any scene is loaded, since the loaded content refers to
  // it. The check is an EXPECT because ASSERT macros return from the function and do not compile
  // in a constructor.
  UiContentTest() {
    engine::RegisterTypes<ClickCounter>();
    EXPECT_TRUE(testing_support::IsOk(scenes().UseContent(WHEELCHAIR_TEST_DATA_DIR "/ui")));
  }
  static SceneService& scenes() { return Runtime::Get().Service<SceneService>(); }
  // Looked up by name on each call and dereferenced without a check, so a scene holding a Counter
  // object must be loaded first.
  ClickCounter& Counter() { return *ui().FindComponent<ClickCounter>("Counter").value(); }
};

TEST_F(UiContentTest, AnAuthoredClickCallsItsOperationUntilTheButtonIsRebound) {
  ASSERT_TRUE(SceneManager::LoadScene(0));
  Step();
  EXPECT_EQ(ui().Text("Canvas/Menu/Play/Text").value(), "Jogar");
  auto rect = ui().ScreenRect("Play");
  ASSERT_TRUE(rect.ok());
  // The scale is 2 on both axes, so the button measures 300 by 60 in canvas units.
  EXPECT_EQ(rect.value().size(), (Vector2{600, 120}));  // laid out for 960 x 540, drawn at 1920 x 1080

  ASSERT_TRUE(ui().Click("Canvas/Menu/Play").ok());
  EXPECT_EQ(Counter().count, 1);
  auto& button = *ui().FindComponent<Button>("Play").value();
  int bound = 0;
  // On a button this drops the authored listener too. The second click therefore leaves the
  // counter at 1 and reaches only the new lambda.
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener([&] { ++bound; });
  ASSERT_TRUE(ui().Click("Play").ok());
  EXPECT_EQ(Counter().count, 1);
  EXPECT_EQ(bound, 1);
}

TEST_F(UiContentTest, AnAuthoredSliderMovesAndNotifiesItsListener) {
  ASSERT_TRUE(SceneManager::LoadScene(0));
  auto value = ui().SetSlider("Volume", 7.0f);
  ASSERT_TRUE(value.ok()) << value.message();
  EXPECT_EQ(value.value(), 7.0f);
  EXPECT_EQ(Counter().count, 1);
  const auto* fill = ui().FindComponent<RectTransform>("Volume/Fill").value();
  // The slider drives its fill through the right anchor, as the value's share of the range: 7 on a
  // range of 0 to 10 gives 0.7.
  EXPECT_EQ(fill->anchorMax().x, 0.7f);
}

// Inside the template the listener targets the template's own counter. Each copy must have that
// reference moved to its own component, or the clicks would all count in one place.
TEST_F(UiContentTest, ATemplatesAuthoredListenersPointAtEachCopy) {
  ASSERT_TRUE(SceneManager::LoadScene(0));
  GameObject* card = Resources::Load<GameObject>("templates/card");
  ASSERT_NE(card, nullptr);
  Transform& canvas = ui().Find("Canvas").value()->transform();
  GameObject& left = Instantiate(*card, &canvas);
  GameObject& right = Instantiate(*card, &canvas);
  // Copies of one template share its name, so they are renamed to give each a path of its own.
  left.set_name("Left");
  right.set_name("Right");
  // Moved aside so the copies do not cover each other and each click lands on the intended card.
  right.GetComponent<RectTransform>()->set_anchoredPosition({700, 0});
  ASSERT_TRUE(ui().Click("Right").ok());
  // The press is aimed at the child label, yet it counts on the card above it, which is why the
  // right card ends at 2 and the left at 1.
  ASSERT_TRUE(ui().Click("Right/Title").ok());
  ASSERT_TRUE(ui().Click("Left").ok());
  EXPECT_EQ(left.GetComponent<ClickCounter>()->count, 1);
  EXPECT_EQ(right.GetComponent<ClickCounter>()->count, 2);
  EXPECT_EQ(Counter().count, 0);
  // Compared by identity: the label uses the very font asset that Resources hands out.
  EXPECT_EQ(right.GetComponentInChildren<Label>()->font(), Resources::Load<text::FontAsset>("fonts/title"));
}

TEST_F(UiContentTest, TheDriverPressesOneObjectAmongCopiesOfOnePath) {
  ASSERT_TRUE(SceneManager::LoadScene(0));
  GameObject* card = Resources::Load<GameObject>("templates/card");
  ASSERT_NE(card, nullptr);
  Transform& canvas = ui().Find("Canvas").value()->transform();
  GameObject& first = Instantiate(*card, &canvas);
  GameObject& second = Instantiate(*card, &canvas);
  second.GetComponent<RectTransform>()->set_anchoredPosition({700, 0});
  ASSERT_EQ(first.name(), second.name());
  // A path could not tell the two copies apart, so the object itself is passed. Only the second
  // counter may move.
  ASSERT_TRUE(ui().Click(second).ok());
  EXPECT_EQ(first.GetComponent<ClickCounter>()->count, 0);
  EXPECT_EQ(second.GetComponent<ClickCounter>()->count, 1);
  first.SetActive(false);
  // Clicking by object gives the same kind of refusal as by path, with the path worked out from
  // the object's parents.
  EXPECT_EQ(ui().Click(first).message(), "'Canvas/" + first.name() + "' is not active");
}

TEST_F(UiContentTest, TheDriverFindsReadsAndRefusesWhatItCannotClick) {
  ASSERT_TRUE(SceneManager::LoadScene(0));
  struct Case {
    const char* path;
    bool found;
  };
  // A path may leave out leading parents but must match whole names: "Menu/Play" fits the end of
  // "Canvas/Menu/Play", while "enu/Play" cuts through a name and fails. Inactive objects such as
  // Hint are found as well.
  for (const Case& c : {Case{"Play", true}, Case{"Menu/Play", true}, Case{"Canvas/Menu/Play/Text", true},
                        Case{"enu/Play", false}, Case{"Nothing", false}, Case{"Hint", true}}) {
    EXPECT_EQ(ui().Find(c.path).ok(), c.found) << c.path;
  }
  EXPECT_TRUE(ui().IsVisible("Play"));
  EXPECT_FALSE(ui().IsVisible("Hint"));
  // Reading text works on an inactive object, and only the click is refused.
  EXPECT_EQ(ui().Text("Hint").value(), "hidden");
  EXPECT_EQ(ui().Click("Hint").message(), "'Hint' is not active");
  EXPECT_EQ(ui().Click("Nothing").message(), "no object 'Nothing'");
  EXPECT_FALSE(ui().Text("EventSystem").ok());
}

TEST_F(UiContentTest, BrokenSpritesAndFontsAreContentErrors) {
  struct Case {
    const char* file;
    const char* field;
    const char* message;
  };
  const Case cases[] = {
      {"broken/missing_texture.asset.json", "texture", "no content file 'ui/nothing.png'"},
      {"broken/escaping_texture.asset.json", "texture", "content path '../secret.png' leaves the content folder"},
      {"broken/missing_font.asset.json", "file", "no font file 'NoSuchFont.ttf' in "},
      {"broken/font_path.asset.json", "file", "'/etc/passwd' is not a font file name (a name without folders)"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(scenes().content().LoadAsset(c.file).ok()) << c.file;
    // Read straight after the failed load, before the next case's load can replace it.
    const ContentError& error = scenes().content().lastFault();
    EXPECT_EQ(error.field, c.field) << c.file;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The missing-font message ends at "in " because the folders named after it are not compared.
    EXPECT_EQ(error.message.rfind(c.message, 0), 0u) << c.file << ": " << error.message;
  }
}

// Rectangles, texture paths and font names read straight from a content file as their own
// readers read the same JSON: the same value, or the same fault.
TEST_F(UiContentTest, TextAndRectanglesReadFromContentAsTheirJsonFormDoes) {
  testing_support::TempFolder folder;
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before any case looks for it.
  std::ofstream(folder.path() / "tex.png", std::ios::binary) << "png";
  ContentLibrary& library = scenes().content();
  // Content paths now resolve against the temporary folder, where "tex.png" exists and
  // "missing.png" does not.
  library.SetRoot(folder.path());
  // Values are raw JSON text, so strings carry their own escaped quotes. Good values stand beside
  // wrong shapes, such as three numbers instead of four, a quoted number or an object in place of
  // an array.
  const struct {
    const char* type;
    const char* field;
    const char* value;
  } cases[] = {
      {"Sprite", "rect", "[1, 2.5, 30, 40]"},  {"Sprite", "rect", "[1, 2, 3]"},
      {"Sprite", "rect", "[1, \"2\", 3, 4]"}, {"Sprite", "rect", "{\"x\": 1}"},
      {"Sprite", "rect", "null"},              {"Sprite", "texture", "\"tex.png\""},
      {"Sprite", "texture", "\"missing.png\""}, {"Sprite", "texture", "\"../tex.png\""},
      {"Sprite", "texture", "\"\""},           {"Sprite", "texture", "7"},
      {"FontAsset", "file", "\"DejaVuSans.ttf\""}, {"FontAsset", "file", "\"NoSuchFont.ttf\""},
      {"FontAsset", "file", "\"fonts/DejaVuSans.ttf\""}, {"FontAsset", "file", "\"..\""},
      {"FontAsset", "file", "3"},
  };
  for (const auto& c : cases) testing_support::ExpectFieldReadsAsItsTypeReadsIt(library, folder.path(), c.type, c.field, c.value);
}

}  // namespace
}  // namespace ui_test
