#pragma once
// The runtime's input: one InputSystem per runtime, sampled at the start of every frame
// (the InputSample phase), before physics and Update read any action.
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"

namespace engine::input {

class InputService final : public RuntimeService {
 public:
  explicit InputService(Runtime& runtime);
  ~InputService() override;
  InputService(const InputService&) = delete;
  InputService& operator=(const InputService&) = delete;

  InputSystem& system() { return system_; }

 private:
  Runtime& runtime_;
  InputSystem system_;
  int sampleCallback_ = 0;
};

// The input system of the current runtime (created on first use).
InputSystem& CurrentInput();
inline InputSystem& InputOf(Runtime& runtime) { return runtime.Service<InputService>().system(); }

}  // namespace engine::input
