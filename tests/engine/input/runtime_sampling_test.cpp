// The runtime samples input at the start of each frame, before any Update reads it.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/input/input_service.h"
#include "input_test_support.h"
#include "runtime_fixture.h"

using namespace input_test;

namespace {

class JumpReader : public engine::Behaviour {
 public:
  void Update() override {
    // The action is null until the test assigns it, which happens after the component has been
    // added.
    if (action != nullptr && action->WasPressedThisFrame()) pressedFrames.push_back(engine::Time::frameCount());
  }
  engine::input::InputAction* action = nullptr;
  std::vector<int> pressedFrames;
};

class InputSampling : public testing_support::RuntimeTest {};

}  // namespace

TEST_F(InputSampling, WritesBetweenFramesReachTheNextFramesUpdate) {
  engine::input::InputSystem& input = engine::input::CurrentInput();
  input.AddVirtualDevices();
  auto asset = input.LoadAsset(Asset({Map("P", Action("Jump", "Button"), Single("Jump", "<Keyboard>/space"))})).value();
  asset->Enable();
  auto& reader = world().CreateGameObject("Reader").AddComponent<JumpReader>();
  reader.action = asset->RequireAction("Jump").value();

  Step();
  input.Press("<Keyboard>/space");
  // Frame 1 ran before the press. Frames 2, 3 and 4 run here with the key held, and only frame 2
  // may count as a press.
  Step(3);
  input.Release("<Keyboard>/space");
  // The key is down before and after this pair, so comparing held states alone would show no
  // change. Frame 5 must still see a press, which gives {2, 5}.
  input.Press("<Keyboard>/space");
  Step();
  EXPECT_EQ(reader.pressedFrames, (std::vector<int>{2, 5}));
  EXPECT_EQ(&engine::input::InputOf(runtime()), &input);
}

TEST_F(InputSampling, VirtualWriteErrorsGoToTheEngineLog) {
  // This test adds no virtual devices, so the write finds no keyboard: it returns false and logs
  // an error.
  EXPECT_FALSE(engine::input::CurrentInput().Press("<Keyboard>/w"));
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Input: no Keyboard is connected for \"<Keyboard>/w\""));
}
