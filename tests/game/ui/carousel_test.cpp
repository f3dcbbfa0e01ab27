// Selection carousels: cards made from the records, selection by the carousel's centred panel or
// by clicks, the snap sound, refreshes that rebind the views, and the game-mode card's badges.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "audio/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/type_registry.h"
#include "ui/main_menu/game_mode_data.h"
#include "ui/selectable/base_element_selectable.h"
#include "../../engine/ui/ui_test_support.h"
#include "ui_fixture.h"

namespace ui_screens_test {
namespace {

using NewUIManager::SelectableDataManager;

// Builds a selectable list out of small test cards and checks which one ends up selected, outlined
// and reported. Records in a SelectableDataManager are bound to views copied from a card template;
// selection then comes from the snapped panel in carousel mode, or from clicks in column mode. The
// test list notes its selection callback while the fixture notes the change event, so both can be
// compared with the outlines read from the content's children. The last test binds real game-mode
// cards to a view and loads them from JSON.
class CardView : public NewUIManager::BaseSelectableElementUI {
 public:
  engine::Ref<engine::ui::Label> title;
  // Copies of the template take their fields through the registry.
  static void Reflect(engine::TypeBuilder<CardView>& t) {
    t.Base<BaseSelectableElementUI>();
    t.Field("title", &CardView::title);
  }
};

// A record with a name, which its view shows as the title. SetupElement accepts a missing view or
// title and then leaves the text alone.
struct Card : NewUIManager::BaseSelectableData<CardView> {
  std::string name;
  void SetupElement(CardView* view) override {
    if (view != nullptr && view->title) view->title->set_text(name);
  }
  std::string GetDisplayName() const override { return name; }
};

Card MakeCard(std::string name, bool selectable = true) {
  Card card;
  card.name = std::move(name);
  card.selectable = selectable;
  return card;
}

class Carousel : public NewUIManager::BaseElementSelectable<Card, CardView> {
 public:
  // Notes the selected index as the list reports it during the callback. An entry such as "Corrida
  // 2 after 0" proves that the index changes only after this hook has run, so an override can
  // still see the previous selection.
  void OnElementSelected(Card& selectedData, int index) override {
    // What the list still answers while it reacts.
    selections.push_back(selectedData.name + " " + std::to_string(index) + " after " + std::to_string(GetSelectedIndex()));
  }
  std::vector<std::string> selections;
  static void Reflect(engine::TypeBuilder<Carousel>& t) { t.Base<BaseElementSelectable<Card, CardView>>(); }
};

class CarouselTest : public UiContentTest {
 protected:
  // Cards of 400 x 300 in a viewport of one card, side by side (a carousel), or 400 x 80 in a
  // column that shows them all.
  Carousel& MakeCarousel(bool carousel) {
    // The carousel's viewport is as large as one card, so a single card can be centred at a time.
    // The column gets 600 units of height: five cards and the extra item need 6 x 80 + 5 x 10 =
    // 530, so clicks can reach them without scrolling.
    engine::ui::RectTransform& view = ui_test::MakeRect("Modes", *canvas, {100, 100, 400, carousel ? 300.0f : 600.0f});
    view.gameObject().AddComponent<engine::ui::Image>();
    view.gameObject().AddComponent<engine::ui::RectMask2D>();
    engine::ui::RectTransform& content = engine::ui::RequireRectTransform(engine::CreateGameObject("Content"));
    content.transform().SetParent(&view.transform(), false);
    content.set_anchorMin({0, 0});
    // In carousel mode the content hangs on the left edge and takes its width from the size fitter
    // below, so it can grow past the viewport. In column mode it stretches over the whole
    // viewport.
    content.set_anchorMax(carousel ? engine::Vector2{0, 1} : engine::Vector2{1, 1});
    content.set_pivot({0, 0.5f});
    content.set_sizeDelta({0, 0});
    if (carousel) {
      // With cards 400 wide, the spacing of 20 puts neighbouring centres 420 apart.
      content.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>().set_spacing(20.0f);
      content.gameObject().AddComponent<engine::ui::ContentSizeFitter>().set_horizontalFit(engine::ui::FitMode::PreferredSize);
    } else {
      content.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>().set_spacing(10.0f);
    }
    // A child already present before the list is filled. The expected child lists leave it out,
    // which shows that Initialize clears the content first.
    StretchedRect("Authored placeholder", content);

    engine::GameObject& card = world().CreateTemplate("Card");
    engine::ui::RequireRectTransform(card).set_sizeDelta(carousel ? engine::Vector2{400, 300} : engine::Vector2{400, 80});
    card.AddComponent<engine::ui::Image>();
    CardView& cardView = card.AddComponent<CardView>();
    engine::GameObject& border = world().CreateTemplate("Border");
    border.transform().SetParent(&card.transform(), false);
    engine::ui::RequireRectTransform(border);
    cardView.borderSelected = &border.AddComponent<engine::ui::Image>();
    // The border and the title lie on top of the card, so they must not catch the pointer, or a
    // click would land on them instead of the card.
    cardView.borderSelected->set_raycastTarget(false);
    engine::GameObject& title = world().CreateTemplate("Title");
    title.transform().SetParent(&card.transform(), false);
    engine::ui::RequireRectTransform(title);
    cardView.title = &title.AddComponent<engine::ui::Label>();
    cardView.title->set_raycastTarget(false);
    // The extra item has no CardView. It follows the cards as "More(Clone)" and has no record
    // behind it.
    engine::GameObject& more = world().CreateTemplate("More");
    engine::ui::RequireRectTransform(more).set_sizeDelta({400, 80});

    Carousel& list = engine::CreateGameObject("Carousel").AddComponent<Carousel>();
    list.elementPrefab = &cardView;
    list.rootContent = &content.transform();
    list.otherElement = &more;
    list.outlineColor = engine::Color::yellow();
    list.useScrollSnap = carousel;
    // The snap component exists in carousel mode alone, matching useScrollSnap; in column mode the
    // pointer keeps its default.
    if (carousel) list.scrollSnap = &view.gameObject().AddComponent<engine::ui::ScrollSnap>();
    if (carousel) list.scrollSnap->set_content(&content);
    list.OnSelectionChanged.AddListener([this](const Card& c, int i) { changes.push_back(c.name + " " + std::to_string(i)); });
    // Children reads through this pointer, so a test has to call MakeCarousel before it.
    content_ = &content.transform();
    return list;
  }

  // The content's children that stay, by name, and whose outline shows.
  std::vector<std::string> Children() const {
    std::vector<std::string> out;
    for (int i = 0; i < content_->childCount(); ++i) {
      engine::GameObject& go = content_->GetChild(i)->gameObject();
      // A destroyed object can remain among the children until its removal is carried out, so it
      // is skipped here and a test can look straight after a refresh.
      if (go.isPendingDestroy()) continue;
      const CardView* view = go.GetComponent<CardView>();
      // The null check comes first because the extra item has no view, and thus no border to ask.
      out.push_back(go.name() + (view != nullptr && view->borderSelected->gameObject().activeSelf() ? " *" : ""));
    }
    return out;
  }

  std::vector<std::string> changes;
  engine::Transform* content_ = nullptr;
};

TEST_F(CarouselTest, ACarouselIsPopulatedScrolledAndPicked) {
  auto& audioObject = engine::CreateGameObject("Audio");
  auto& audio = audioObject.AddComponent<GlobalAudio::AudioManager>();
  auto& uiSource = audioObject.AddComponent<engine::audio::AudioSource>();
  // Keeps the source from starting by itself, so that the one-shot count reflects the list alone.
  uiSource.set_playOnAwake(false);
  audio.ui.audioSource = &uiSource;
  // The list receives a plain pointer to this clip, so the local has to stay alive while sounds
  // can still be played.
  auto clip = engine::audio::AudioClip::Constant("Snap", 0.5f, 30.0f, 8000);

  SelectableDataManager<Card> holder;
  // The unselectable card sits between two selectable ones, so the carousel can later be brought
  // to rest on it.
  holder.dataList = {MakeCard("Dez fases"), MakeCard("Em breve", false), MakeCard("Corrida")};
  Carousel& list = MakeCarousel(true);
  list.gmChangedClip.clip = clip.get();
  Step();
  list.Initialize(&holder, nullptr);
  Step();
  EXPECT_EQ(Children(), (std::vector<std::string>{"Dez fases *", "Em breve", "Corrida", "More(Clone)"}));
  // The first card is selected during Initialize through the same callback as a later choice, with
  // the index already answering 0.
  EXPECT_EQ(list.selections, (std::vector<std::string>{"Dez fases 0 after 0"}));
  EXPECT_EQ(holder.GetSelectedData(), &holder.dataList[0]);
  EXPECT_TRUE(log().HasText("<color=yellow>Carousel</color> Base Selectable Inicializado"));
  EXPECT_EQ(list.GetSelectedElement()->borderSelected->color(), engine::Color::yellow());

  ASSERT_TRUE(ui().SnapCarousel("Modes", 2).ok());
  EXPECT_EQ(Children(), (std::vector<std::string>{"Dez fases", "Em breve", "Corrida *", "More(Clone)"}));
  EXPECT_EQ(list.selections, (std::vector<std::string>{"Dez fases 0 after 0", "Corrida 2 after 0"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"Dez fases 0", "Corrida 2"}));
  EXPECT_EQ(list.GetSelectedIndex(), 2);
  EXPECT_EQ(holder.GetSelectedData(), &holder.dataList[2]);
  // One sound in total, so the initial selection of the first card was silent and the snap to the
  // third one was not.
  EXPECT_EQ(uiSource.oneShotCount(), 1);  // the snap's sound

  // An unselectable card in the centre is tried every frame and never selected.
  ASSERT_TRUE(ui().SnapCarousel("Modes", 1).ok());
  // Several frames pass so that repeated attempts on the centred card would show up as extra
  // selections or as range errors in the log.
  Step(5);
  EXPECT_EQ(list.GetSelectedIndex(), 2);
  EXPECT_EQ(Children(), (std::vector<std::string>{"Dez fases", "Em breve", "Corrida *", "More(Clone)"}));
  EXPECT_EQ(list.selections.size(), 2u);
  EXPECT_FALSE(log().HasText("index < 0 || index >= dataList.Count"));

  // With the carousel in charge a click selects nothing.
  ASSERT_TRUE(ui().Click("Modes/Content/Em breve").ok());
  EXPECT_EQ(list.GetSelectedIndex(), 2);
  // Index 3 is the extra item's place among the children, but the range is checked against the
  // three records, so it is an error.
  list.SelectByIndex(3);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "index < 0 || index >= dataList.Count"));
}

TEST_F(CarouselTest, WithoutTheCarouselClicksSelect) {
  SelectableDataManager<Card> holder;
  holder.dataList = {MakeCard("Fácil"), MakeCard("Difícil", false), MakeCard("Extremo")};
  Carousel& list = MakeCarousel(false);
  list.Initialize(&holder, nullptr);
  Step();
  ASSERT_TRUE(ui().Click("Extremo").ok());
  EXPECT_TRUE(log().HasText("CLICADO Extremo"));
  EXPECT_EQ(list.GetSelectedIndex(), 2);
  ASSERT_TRUE(ui().Click("Difícil").ok());  // unselectable
  ASSERT_TRUE(ui().Click("Extremo").ok());  // the same card: selected again, in full
  // The unselectable card left no entry. The second click on the same card did, with index 2
  // already current, so the callback can run without a change of selection.
  EXPECT_EQ(list.selections, (std::vector<std::string>{"Fácil 0 after 0", "Extremo 2 after 0", "Extremo 2 after 2"}));
  EXPECT_EQ(Children(), (std::vector<std::string>{"Fácil", "Difícil", "Extremo *", "More(Clone)"}));
}

TEST_F(CarouselTest, ARefreshRebindsTheViewsAndKeepsTheExtraItemLast) {
  Carousel& list = MakeCarousel(false);
  // Refreshing before there is any data must only warn, as there are no records to bind yet.
  list.RefreshElements();  // before Initialize
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning, "Carousel não foi inicializado ou dataManager é null!"));

  SelectableDataManager<Card> five;
  for (const char* name : {"1", "2", "3", "4", "5"}) five.dataList.push_back(MakeCard(name));
  list.Initialize(&five, nullptr);
  // Selects the last of five, an index that will not exist in the shorter list given below.
  list.SelectByIndex(4);
  Step();
  const CardView* firstView = five.dataList[0].GetElement();

  SelectableDataManager<Card> three;
  three.dataList = {MakeCard("A"), MakeCard("B"), MakeCard("C")};
  // Index 4 lies past the end of three records, so the selection falls back to index 2, and the
  // views left over are removed.
  list.UpdateElementsWithNewData(&three);
  Step();
  EXPECT_EQ(Children(), (std::vector<std::string>{"A", "B", "C *", "More(Clone)"}));  // the last one is selected
  EXPECT_EQ(three.dataList[0].GetElement(), firstView);  // rebound, not rebuilt
  EXPECT_EQ(firstView->title->text(), "A");

  // The records are added behind the list's back. No view exists for them until RefreshElements
  // runs, which must also place them before the extra item.
  three.dataList.push_back(MakeCard("D"));
  three.dataList.push_back(MakeCard("E", false));
  list.SelectByIndex(0);
  list.RefreshElements();
  Step();
  EXPECT_EQ(Children(), (std::vector<std::string>{"A *", "B", "C", "D", "E", "More(Clone)"}));

  // The selected index now on an unselectable record: no outline at all.
  list.SelectByIndex(3);
  // The flag changes after the card has been selected, so the refresh has to judge the record
  // again instead of trusting the earlier selection.
  three.dataList[3].selectable = false;
  list.RefreshElements();
  EXPECT_EQ(Children(), (std::vector<std::string>{"A", "B", "C", "D", "E", "More(Clone)"}));
}

TEST_F(CarouselTest, AGameModeCardShowsItsBadges) {
  // The expected texts are English, so the locale has to be set before the card resolves its
  // strings.
  SetLocale("en");
  NewUIManager::GameModeData card;
  card.titleString = engine::localization::LocalizedString("UI", "play");
  card.comingSoon = true;
  card.comingSoonTitle = engine::localization::LocalizedString("UI", "loading");
  card.comingSoonMonth = engine::localization::LocalizedString("UI", "back");
  card.comingSoonYear = 2026;
  card.newMode = true;
  card.newModeTittle = engine::localization::LocalizedString("UI", "options");
  card.gameMode = GameManager::EGameMode::TenLevels;

  auto& view = CreateComponent<NewUIManager::GameModeSelectableElementUI>("Card");
  const auto badge = [&](const char* name) { return &engine::CreateGameObject(name); };
  const auto label = [&](const char* name) { return &engine::CreateGameObject(name).AddComponent<engine::ui::Label>(); };
  view.comingSoomRoot = badge("Soon");
  view.betaModeRoot = badge("Beta");
  view.newModeRoot = badge("New");
  view.comingSoomTitle = label("SoonTitle");
  view.comingSoomMonth = label("SoonMonth");
  view.newModeTmp = label("NewText");
  view.betaModeTmp = label("BetaText");

  // Binding works both ways: the view gets the texts, badges and mode, and the record remembers
  // the view for GetElement.
  card.SetupElement(&view);
  EXPECT_EQ(card.GetElement(), &view);
  EXPECT_EQ(card.GetDisplayName(), "Play");
  EXPECT_EQ(view.gameMode, GameManager::EGameMode::TenLevels);
  EXPECT_TRUE(view.comingSoomRoot->activeSelf());
  EXPECT_TRUE(view.newModeRoot->activeSelf());
  // The record never asked for the beta badge, so its root is switched off rather than left as
  // created.
  EXPECT_FALSE(view.betaModeRoot->activeSelf());
  EXPECT_EQ(view.comingSoomTitle->text(), "Loading");
  // The month text and the year are joined into one label, with the year in brackets.
  EXPECT_EQ(view.comingSoomMonth->text(), "Back (2026)");
  EXPECT_EQ(view.newModeTmp->text(), "Options");

  NewUIManager::GameModeData plain;
  plain.placeHolder = true;
  // The same view is used again on purpose: a plain record must switch off the badges that the
  // previous one turned on, as happens when a refresh rebinds views.
  plain.SetupElement(&view);
  EXPECT_FALSE(view.comingSoomRoot->activeSelf());
  EXPECT_FALSE(view.newModeRoot->activeSelf());
  EXPECT_FALSE(view.betaModeRoot->activeSelf());
  EXPECT_TRUE(view.PlaceHolder());
  EXPECT_EQ(plain.GetGameModeManagerUI(), nullptr);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "gameModeManagerUI == null"));

  // The screen manager's cards, as content authors them.
  SelectableDataManager<NewUIManager::GameModeData> cards;
  const auto fault = engine::FromJson(
      engine::Json::parse(R"({"dataList": [{"gameMode": "TenLevels", "titleString": {"table": "UI", "entry": "play"},
                                            "comingSoonYear": 2026}, {"placeHolder": true}]})"),
      cards);
  ASSERT_TRUE(testing_support::IsOk(fault));
  // Checked before indexing, so a wrong count stops the test instead of reading past the list.
  ASSERT_EQ(cards.GetDataList().size(), 2u);
  EXPECT_EQ(cards.GetDataList()[0].GameModeEnum(), GameManager::EGameMode::TenLevels);
  EXPECT_EQ(cards.GetDataList()[0].Title(), "Play");
  EXPECT_TRUE(cards.GetDataList()[1].PlaceHolder());
  // Loading fills the records but selects none of them, so the selected record is null until a
  // list makes a choice.
  EXPECT_EQ(cards.GetSelectedData(), nullptr);
}

}  // namespace
}  // namespace ui_screens_test
