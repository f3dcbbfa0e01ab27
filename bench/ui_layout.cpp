// The UI layout pass over a canvas of 500 cards (each an image with two labels and a button, in a
// scrolling grid): a full pass over everything, a pass after the object tree changed (its view of
// the canvas rebuilt), a pass after every text changed, and a frame in which nothing changes with
// the mouse resting over a card. Goals: under 1 ms for the full pass and under 20 us for the
// unchanged frame, on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/input/input_service.h"
#include "engine/ui/ui.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Builds one canvas of cards and times the UI service's layout work on it under different kinds of
// change. Each benchmark constructs its own CardsCanvas, whose constructor creates the runtime,
// the object tree and the input devices and runs a few frames, so timing starts from a settled
// state. The layout benchmarks cause one kind of change per iteration and then call EnsureLayout
// directly. The last one runs whole frames instead and uses the service's pass counter to prove
// that no layout took place.
constexpr int kCards = 500;

// Parents with false, so the child keeps its local values instead of its world placement, and then
// returns the RectTransform that the callers set anchors on.
RectTransform& Child(const std::string& name, Transform& parent) {
  GameObject& go = CreateGameObject(name);
  go.transform().SetParent(&parent, false);
  return RequireRectTransform(go);
}

struct CardsCanvas {
  Runtime runtime;
  // Non-owning pointers to the labels, two per card, kept so that a benchmark can change every
  // text without searching the tree.
  std::vector<Label*> labels;

  CardsCanvas() {
    RegisterTypes();
    input::InputOf(runtime).AddVirtualDevices();
    CreateGameObject("EventSystem").AddComponent<EventSystem>();
    GameObject& canvasObject = CreateGameObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.set_uiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.set_referenceResolution({1920, 1080});
    auto sprite = Sprite::Create("White", "ui/textures/white.png", {0, 0, 4, 4});

    RectTransform& view = Child("Levels", canvasObject.transform());
    view.Stretch();
    view.gameObject().AddComponent<Image>().set_sprite(sprite.get());
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Child("Content", view.transform());
    // Both anchors lie on the view's top edge and the pivot is at the top, so the content spans
    // the view's width and grows downwards when the fitter sets its height.
    content.set_anchorMin({0, 1});
    content.set_anchorMax({1, 1});
    content.set_pivot({0.5f, 1});
    content.set_sizeDelta({0, 0});
    auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid.set_cellSize({360, 140});
    grid.set_spacing({16, 16});
    grid.set_constraint(GridConstraint::FixedColumnCount);
    // Five columns take 5 * 360 + 4 * 16 = 1864 units, within the 1920 reference width. The 500
    // cards make 100 rows, 100 * 140 + 99 * 16 = 15584 units high before any padding.
    grid.set_constraintCount(5);
    content.gameObject().AddComponent<ContentSizeFitter>().set_verticalFit(FitMode::PreferredSize);
    scroll.set_content(&content);

    for (int i = 0; i < kCards; ++i) {
      RectTransform& card = Child("Card " + std::to_string(i), content.transform());
      card.gameObject().AddComponent<Image>().set_sprite(sprite.get());
      RectTransform& title = Child("Title", card.transform());
      title.set_anchorMin({0, 0.5f});
      title.set_anchorMax({1, 1});
      // With anchors stretched across the card, the size delta is added to the anchored width: 360
      // - 20 = 340 units.
      title.set_sizeDelta({-20, 0});
      Label& t = title.gameObject().AddComponent<Label>();
      t.set_text("Nível " + std::to_string(i + 1));
      t.set_fontSize(34);
      RectTransform& time = Child("Time", card.transform());
      time.set_anchorMin({0, 0});
      time.set_anchorMax({0.6f, 0.5f});
      time.set_sizeDelta({0, 0});
      Label& s = time.gameObject().AddComponent<Label>();
      s.set_text("<color=#FFD700>01:23.45</color> <b>A</b>");
      s.set_fontSize(26);
      RectTransform& play = Child("Play", card.transform());
      // Anchors are fractions of the card, so with a zero size delta the button is 0.3 * 360 = 108
      // by 0.35 * 140 = 49 units.
      play.set_anchorMin({0.65f, 0.1f});
      play.set_anchorMax({0.95f, 0.45f});
      play.set_sizeDelta({0, 0});
      play.gameObject().AddComponent<Image>().set_sprite(sprite.get());
      play.gameObject().AddComponent<Button>();
      labels.push_back(&t);
      labels.push_back(&s);
    }
    // The images were given a plain pointer, so the sprite has to outlive this constructor. Moving
    // the unique_ptr leaves the sprite at the same address.
    sprites.push_back(std::move(sprite));
    // Rest the mouse over the first card's button and let everything settle.
    (void)input::InputOf(runtime).SetValue("<Mouse>/position", Vector2{300, 980});
    for (int i = 0; i < 3; ++i) runtime.Frame(1.0f / 60.0f);
  }

  std::vector<std::unique_ptr<Sprite>> sprites;
};

void BM_FullLayoutPass(benchmark::State& state) {
  CardsCanvas ui;
  UiService& service = CurrentUi();
  for (auto _ : state) {
    // Marking the layout dirty in each round gives EnsureLayout work to do; otherwise later rounds
    // would find the layout already up to date.
    service.SetLayoutDirty();
    service.EnsureLayout();
  }
  // Counts the card, its two labels and its button, 2000 in all. The canvas, view and content are
  // left out.
  state.counters["nodes"] = kCards * 4;
}
BENCHMARK(BM_FullLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_LayoutAfterTheTreeChanged(benchmark::State& state) {
  CardsCanvas ui;
  UiService& service = CurrentUi();
  for (auto _ : state) {
    // Only reports a structure change; no object is added or removed, so the tree stays the same
    // size from round to round.
    ui.runtime.world().NoteStructureChange();
    service.EnsureLayout();
  }
}
BENCHMARK(BM_LayoutAfterTheTreeChanged)->Unit(benchmark::kMicrosecond);

void BM_LayoutAfterEveryTextChanged(benchmark::State& state) {
  CardsCanvas ui;
  UiService& service = CurrentUi();
  int round = 0;
  for (auto _ : state) {
    // The counter goes into the text, so each round's string differs from the last: "1 01:23.45",
    // then "2 01:23.45". A repeated string would not be a change.
    ++round;
    for (Label* l : ui.labels) l->set_text(std::to_string(round) + " 01:23.45");
    service.EnsureLayout();
  }
  state.counters["labels"] = static_cast<double>(ui.labels.size());
}
BENCHMARK(BM_LayoutAfterEveryTextChanged)->Unit(benchmark::kMicrosecond);

void BM_FrameWithNoChange(benchmark::State& state) {
  CardsCanvas ui;
  // Taken after the constructor's own frames, so the passes that settled the canvas are not
  // counted against the loop.
  const auto passes = CurrentUi().layoutPasses();
  for (auto _ : state) ui.runtime.Frame(1.0f / 60.0f);
  // A single extra pass in any frame fails the benchmark, as its time would no longer be that of
  // an unchanged frame.
  if (CurrentUi().layoutPasses() != passes) state.SkipWithError("a frame without changes ran a layout pass");
}
BENCHMARK(BM_FrameWithNoChange)->Unit(benchmark::kMicrosecond);

}  // namespace
